// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// veltrano-convert --download: the command line's side of fetching the database.

#ifndef VELTRANO_DATABASE_URL
#define VELTRANO_DATABASE_URL "https://radioid.net/static/user.csv"
#endif

namespace veltrano {

// Where the download lands, in the current folder; it is then the run's INPUT.
inline constexpr std::string_view kDownloadTarget = "user.csv";

struct DownloadCommand {
  bool wanted = false;  // --download or --download-only
  bool convert = true;  // not --download-only
  std::string url = VELTRANO_DATABASE_URL;
  int connectTimeout = 30;
  int stallTimeout = 30;
  std::string caFile;
  int maxSizeMebibytes = 256;  // --max-size: a larger copy is refused
};

// Fetches the database into user.csv, with a bar on standard error when it is a terminal, and
// prints the outcome ("Downloaded user.csv: ...", "user.csv is up to date"; the address without
// its credentials) on standard output or the reason of a failure on standard error. Returns
// nothing on success, else the exit code 1; interrupted by SIGINT, SIGTERM or SIGHUP, it ends the
// process by that signal, user.csv left as it was unless the new copy was in place already.
std::optional<int> RunDownload(const DownloadCommand& command);

}  // namespace veltrano
