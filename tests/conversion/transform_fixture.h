// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "conversion/conversion_lists.h"
#include "conversion/region_table.h"
#include "conversion/transform.h"
#include "tests/support/files.h"

namespace veltrano {

class RecordingLog : public TransformLog {
 public:
  void AddLine(std::string_view line) override { lines.emplace_back(line); }
  std::vector<std::string> lines;
};

// Keeps the total as the window's bar does and records every call.
class RecordingProgress : public TransformProgress {
 public:
  void SetTotalParts(std::uint32_t total) override {
    total_ = total;
    calls.push_back("total " + std::to_string(total));
  }
  void SetPartsComplete(std::uint32_t done) override {
    calls.push_back("done " + std::to_string(done));
  }
  std::uint32_t TotalParts() const override { return total_; }
  std::vector<std::string> calls;

 private:
  std::uint32_t total_ = 0;
};

// A run in a folder of its own, with the region table filled as the window fills it.
class TransformTest : public testing::Test {
 protected:
  void SetUp() override { FillRegionTable(lists_); }

  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

  std::string WriteInput(const std::string& bytes, const std::string& name = "UserDb.bin") {
    const std::string path = PathOf(name);
    test::WriteFileBytes(path, bytes);
    return path;
  }

  static std::string ReadBytes(const std::string& path) { return test::ReadFileBytes(path); }

  // The names in the folder, to see that no temporary file was left behind.
  std::vector<std::string> FolderNames() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  void Run(const std::string& inputPath) { RunTransform(inputPath, lists_, log_, progress_); }

  test::TempFolder temp_{"veltrano-transform-"};
  const std::filesystem::path folder_ = temp_.path();
  ConversionLists lists_;
  RecordingLog log_;
  RecordingProgress progress_;
};

}  // namespace veltrano
