// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/fast_bytes.h"

namespace veltrano {

// Returns a copy of text with every space (0x20) replaced by 0xA0. Never throws but bad_alloc.
std::string ProtectSpaces(std::string_view text);

// Replaces every space of the size bytes at text by 0xA0 in place: the run protects a whole
// block at once, so that the fields can be views into its lines.
void ProtectSpacesInPlace(char* text, std::size_t size);

// Returns a copy of text with every 0xA0 replaced by a space, also one that was in the input
// from the start. Never throws but bad_alloc.
std::string RestoreSpaces(std::string_view text);

// The fields of one line (slFields), as views. A field is a view into the text split, except a
// quoted field with doubled quotes, which is collapsed into a buffer the list owns and reuses,
// so that splitting allocates nothing once the buffer has grown to the longest line.
class FieldList {
 public:
  std::size_t Count() const { return fields_.size(); }
  // Returns field index (index < Count()).
  std::string_view operator[](std::size_t index) const { return fields_[index]; }
  // Returns field index, or empty text when the line has fewer fields: a short record reads
  // its missing fields as empty.
  std::string_view Field(std::size_t index) const {
    return index < fields_.size() ? fields_[index] : std::string_view();
  }
  // Replaces field index (index < Count()) by text, which must outlive the list's use of it:
  // an input layout or the ASCII names put fields of their own in place of those split.
  void Put(std::size_t index, std::string_view text) { fields_[index] = text; }
  // Makes the list count fields long; fields added are empty.
  void Resize(std::size_t count) { fields_.resize(count); }
  void Clear() {
    fields_.clear();
    collapsed_.clear();
  }

 private:
  friend void SplitRecord(std::string_view text, FieldList& fields, std::size_t maxFields);
  void Split(std::string_view text, std::size_t maxFields);
  // Split for the common line: see record_split.cpp. Returns false, the list empty, for others.
  bool SplitPlain(const char* s, std::size_t n, std::size_t maxFields);
  // Add the field that begins at start (or at the opening quote) of the n bytes at s, and
  // return the position after it.
  std::size_t AddUnquoted(const char* s, std::size_t start, std::size_t n);
  std::size_t AddQuoted(const char* s, std::size_t quote, std::size_t n);

  std::vector<std::string_view> fields_;
  std::string collapsed_;  // quoted fields with doubled quotes
};

// Empties fields and fills it with the fields of text (already protected): "," and every byte
// 0x01 to 0x20 separate fields, a field that begins with a double quote is quoted (doubled
// quotes inside; the last byte of an unclosed one is lost), a "," as the very last byte adds an
// empty field. The fields are views into text, which must outlive them; splitting stops after
// maxFields fields (the run never reads a record's fields after the seventh). Never fails.
void SplitRecord(std::string_view text, FieldList& fields,
                 std::size_t maxFields = std::numeric_limits<std::size_t>::max());

}  // namespace veltrano
