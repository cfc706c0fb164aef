// SPDX-License-Identifier: GPL-3.0-or-later
// The whole conversion on arbitrary bytes, in memory and in blocks of a size the input picks, with
// the options the input picks: no crash, no sanitizer report, and everything the run shows is
// what the plain reference conversion tells: without ASCII names the contacts file to the byte
// (of the records a selection keeps), the counters, every log line and every progress call; with
// them, a file of ASCII only with the lines, the IDs, the callsigns and the columns of the
// reference's.
//
// This file and the reference are built without the fuzzer's coverage (see CMakeLists.txt): the
// engine's branches are what the fuzzer should find new inputs for, and the slow byte-by-byte
// reference, counted too, cost more than the engine and drew the fuzzer to its own branches.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/ascii_names.h"
#include "conversion/conversion_lists.h"
#include "conversion/region_table.h"
#include "conversion/transform_core.h"
#include "conversion/utf16_input.h"
#include "errors/errors.h"
#include "reference_conversion.h"

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

// The log of one input. Its strings keep their room from input to input.
class KeptLog : public veltrano::TransformLog {
 public:
  void AddLine(std::string_view line) override {
    Require(count_ < kMost);
    lines_[count_++].assign(line);
  }
  void Clear() { count_ = 0; }
  std::size_t Count() const { return count_; }
  const std::string& operator[](std::size_t index) const { return lines_[index]; }

 private:
  static constexpr std::size_t kMost = 7;
  std::string lines_[kMost];
  std::size_t count_ = 0;
};

// Every call that the run makes, in order.
class KeptProgress : public veltrano::TransformProgress {
 public:
  void SetTotalParts(std::uint32_t total) override {
    total_ = total;
    ++totals_;
  }
  void SetPartsComplete(std::uint32_t done) override { parts.push_back(done); }
  std::uint32_t TotalParts() const override { return total_; }
  void Clear() {
    parts.clear();
    totals_ = 0;
  }
  int Totals() const { return totals_; }
  std::vector<std::uint32_t> parts;

 private:
  std::uint32_t total_ = 0;
  int totals_ = 0;
};

// A transliteration that reads no context, so that the pieces it is given need not be told
// apart: it makes separators, line ends, quotes and nothing of some characters, as ICU does, and
// more characters of others. The engine gives it pieces of at most kTransliterationPiece units.
class FakeTransliterator : public veltrano::Transliterator {
 public:
  std::u16string Transliterate(std::u16string_view text) override {
    Require(!text.empty() && text.size() <= veltrano::kTransliterationPiece);
    std::u16string out;
    for (const char16_t c : text) {
      switch (c) {
        case u'\uFF0C':
          out += u",";
          break;
        case u'\uFF5C':
          out += u"|";
          break;
        case u'\u201E':
          out += u",,";
          break;
        case u'\u201C':
          out += u"\"";
          break;
        case u'\u2028':
          out += u"\r\n";
          break;
        case u'\u0085':
          out += u"\t";
          break;
        case u'\u00AD':
          break;
        case u'\u00E4':
          out += u"ae";
          break;
        case u'\u00FC':
          out += u"ue";
          break;
        case u'\u00DF':
          out += u"ss";
          break;
        default:
          if (c >= 0x4E00 && c < 0xA000) {
            out += u"x ";
          } else {
            out += c;
          }
      }
    }
    return out;
  }
};

// ICU's transliterator, once, where the system has it.
std::shared_ptr<veltrano::Transliterator> SystemTransliterator() {
  static const std::shared_ptr<veltrano::Transliterator> icu =
      []() -> std::shared_ptr<veltrano::Transliterator> {
    try {
      return veltrano::OpenAsciiTransliterator();
    } catch (const veltrano::EAsciiUnavailable&) {
      return nullptr;
    }
  }();
  return icu;
}

// Whether line is label followed by number in plain decimal.
bool IsCount(std::string_view line, std::string_view label, std::uint64_t number) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  return line.size() == label.size() + static_cast<std::size_t>(end - digits) &&
         line.starts_with(label) && line.ends_with(std::string_view(digits, end));
}

// The lines of a contacts file, each without its CR LF, which every line ends in, and no other
// line end is.
std::vector<std::string_view> ContactLines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find_first_of("\r\n", at);
    Require(end != std::string::npos && text.compare(end, 2, "\r\n") == 0);
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

// The options that the byte before the input's last picks: the layout (bits 0 and 1), ASCII
// names (bit 2) through ICU where the system has it (bit 3) or the fake, a selection (bits 4
// and 5: none, ID prefixes, countries, the repeated IDs and a limit) and its variant (bits 6
// and 7).
struct Picked {
  veltrano::RunOptions options;
  veltrano::reference::Order order = veltrano::reference::Order::kDetect;
  bool icu = false;
  int selection = 0;  // 0 none, 1 ID prefixes, 2 countries, 3 repeated IDs and a limit
};

Picked Pick(unsigned byte) {
  using veltrano::InputLayout;
  using veltrano::reference::Order;
  Picked picked;
  constexpr InputLayout kLayouts[] = {InputLayout::kAuto, InputLayout::kUserDb,
                                      InputLayout::kRadioId, InputLayout::kMd380Tools};
  constexpr Order kOrders[] = {Order::kDetect, Order::kUserDb, Order::kRadioId, Order::kMd380Tools};
  picked.options.layout = kLayouts[byte & 3];
  picked.order = kOrders[byte & 3];
  picked.options.ascii = (byte & 4) != 0;
  picked.icu = (byte & 8) != 0;
  picked.selection = static_cast<int>((byte >> 4) & 3);
  const unsigned variant = byte >> 6;
  veltrano::RecordSelection& selection = picked.options.selection;
  if (picked.selection == 1) {
    const std::vector<std::string> prefixes[] = {
        {"1"}, {"12", "9"}, {"1234567"}, {"123456", "2", "30"}};
    selection.idPrefixes = prefixes[variant];
  } else if (picked.selection == 2) {
    const std::vector<std::string> countries[] = {
        {"GER"}, {"germany", "x"}, {""}, {"United States", "cnty"}};
    selection.countries = countries[variant];
  } else if (picked.selection == 3) {
    // The set of IDs seen is made for a database's many records: under the sanitizers it costs
    // five times a whole input, so one variant only takes the repeated IDs out.
    constexpr std::size_t kLimits[] = {1, 2, 5, 3};
    selection.limit = kLimits[variant];
    selection.dedupe = variant == 3;
  }
  return picked;
}

// Whether every line of some is one of all, in the same order.
bool IsSubsequence(const std::vector<std::string_view>& some,
                   const std::vector<std::string_view>& all) {
  std::size_t at = 0;
  for (const std::string_view line : some) {
    while (at < all.size() && all[at] != line) ++at;
    if (at == all.size()) return false;
    ++at;
  }
  return true;
}

// The lines of the plain run that a selection of ID prefixes, or of repeated IDs and a limit,
// keeps: their IDs are their first 7 bytes.
std::vector<std::string_view> Kept(const std::vector<std::string_view>& lines,
                                   const veltrano::RecordSelection& selection) {
  std::vector<std::string_view> kept;
  std::vector<std::string_view> ids;
  for (const std::string_view line : lines) {
    if (selection.limit != 0 && kept.size() == selection.limit) break;
    const std::string_view id = line.substr(0, 7);
    if (!selection.idPrefixes.empty() &&
        std::none_of(selection.idPrefixes.begin(), selection.idPrefixes.end(),
                     [id](const std::string& prefix) { return id.starts_with(prefix); }))
      continue;
    if (selection.dedupe && std::find(ids.begin(), ids.end(), id) != ids.end()) continue;
    ids.push_back(id);
    kept.push_back(line);
  }
  return kept;
}

// The ID or callsign of a plain line as the ASCII names write it: byte for byte, 0xA0 a space,
// other bytes from 0x80 up "?"; the callsign without its blanks at the end.
std::string AsciiCode(std::string_view bytes, bool callsign) {
  std::string out;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    out += byte == 0xA0 ? ' ' : byte >= 0x80 ? '?' : c;
  }
  while (callsign && !out.empty() && static_cast<unsigned char>(out.back()) <= 0x20) out.pop_back();
  return out;
}

std::size_t Separators(std::string_view line) {
  return static_cast<std::size_t>(
      std::count_if(line.begin(), line.end(), [](char c) { return c == ',' || c == '|'; }));
}

// The records of bytes that become contact lines, in their order, in the database's order of
// fields, as the reference reads them: whether the seven fields a contact line is made of hold
// a separator of the contacts file.
std::vector<bool> RecordsWithSeparators(std::string_view bytes, veltrano::reference::Order order,
                                        bool radioId) {
  using veltrano::reference::Order;
  std::vector<bool> with;
  for (const std::string& line : veltrano::reference::Lines(bytes)) {
    std::vector<std::string> fields =
        veltrano::reference::Split(veltrano::reference::Protected(line));
    if (fields.size() <= 3 || fields[0].size() != 7) continue;
    fields = veltrano::reference::InDatabaseOrder(std::move(fields), radioId ? Order::kRadioId
                                                                     : order == Order::kDetect
                                                                         ? Order::kUserDb
                                                                         : order);
    with.push_back(std::any_of(fields.begin(), fields.begin() + 7, [](const std::string& field) {
      return field.find_first_of(",|") != std::string::npos;
    }));
  }
  return with;
}

// The ASCII run's lines against the plain reference's: the same number, nothing from 0x80 up,
// the ID and the callsign byte for byte, and the columns of the plain line where the record's
// fields hold no separator of their own.
void CheckAsciiLines(const std::vector<std::string_view>& ascii,
                     const std::vector<std::string_view>& plain, const std::vector<bool>& with) {
  Require(ascii.size() == plain.size() && with.size() == plain.size());
  for (std::size_t i = 0; i < ascii.size(); ++i) {
    const std::string_view line = ascii[i];
    Require(std::none_of(line.begin(), line.end(),
                         [](char c) { return static_cast<unsigned char>(c) >= 0x80; }));
    const std::string id = AsciiCode(plain[i].substr(0, 7), false);
    const std::size_t space = plain[i].find(' ', 8);
    Require(space != std::string_view::npos);
    const std::string callsign = AsciiCode(plain[i].substr(8, space - 8), true);
    Require(line.substr(0, 8) == id + "," && line.substr(8, callsign.size() + 1) == callsign + " ");
    Require(with[i] || Separators(line) == Separators(plain[i]));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Kept from input to input, as the window keeps its lists; so are the sinks, whose strings then
  // need no new memory for most inputs.
  static veltrano::ConversionLists* lists = [] {
    auto* made = new veltrano::ConversionLists;
    veltrano::FillRegionTable(*made);
    return made;
  }();
  static auto* log = new KeptLog;
  static auto* progress = new KeptProgress;
  static auto* contacts = new veltrano::StringSink;
  static const auto fake = std::make_shared<FakeTransliterator>();
  log->Clear();
  progress->Clear();
  contacts->text.clear();

  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // Blocks of 1 to 64 bytes, or all at once, as the last byte picks: every line, field and line
  // end meets a block's end. A second thread for one input in 16, with any block size, as a hash
  // of the whole input picks. Starting a thread under the sanitizers costs about ten times what a
  // whole input costs on one thread; and with a byte picking it, the inputs that the fuzzer keeps
  // for the thread's own branches and then changes took two threads far more often than their
  // share, and the thread met only the block sizes of that byte's range.
  const unsigned pick = size == 0 ? 0 : data[size - 1];
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
  const veltrano::TransformOptions how{pick % 65 == 64 ? size + 1 : 1 + pick % 65,
                                       hash >> 28 == 0 ? 2u : 1u};
  const Picked picked = Pick(size < 2 ? 0 : data[size - 2]);
  const veltrano::RunOptions& options = picked.options;
  const std::shared_ptr<veltrano::Transliterator> transliterator =
      picked.icu && SystemTransliterator() ? SystemTransliterator() : fake;

  // UTF-16 is refused before anything is logged or written.
  if (veltrano::reference::IsUtf16(bytes)) {
    bool refused = false;
    try {
      veltrano::ConvertBytes(bytes, "UserDb.bin", *lists, *log, *progress, *contacts, how, options,
                             transliterator);
    } catch (const veltrano::EUtf16Input&) {
      refused = true;
    }
    Require(refused && log->Count() == 0 && progress->Totals() == 0 && contacts->text.empty());
    return 0;
  }
  const veltrano::reference::Run expected =
      veltrano::reference::Converted(bytes, *lists, picked.order);
  const std::size_t lines = expected.lines.size();
  // An input of no records but lines that are none either is refused once the counters are
  // logged, with the message that names its likely cause; no contact line has gone out.
  veltrano::TransformCounts counts;
  bool refused = false;
  try {
    counts = veltrano::ConvertBytes(bytes, "UserDb.bin", *lists, *log, *progress, *contacts, how,
                                    options, transliterator);
  } catch (const veltrano::ENotUserDatabase& e) {
    Require(e.what() == expected.refusal && contacts->text.empty());
    refused = true;
    // What the log shows of the counters is held against the reference below.
    counts.lines = lines;
    counts.ignored = expected.ignored;
  }
  Require(refused == !expected.refusal.empty());
  Require(counts.lines == lines);
  Require(counts.accepted == expected.accepted && counts.ignored == expected.ignored);

  // The contacts: those of the reference, or those that the selection keeps of them; in ASCII,
  // lines that match the reference's.
  const std::vector<std::string_view> written = ContactLines(contacts->text);
  const std::vector<std::string_view> plain = ContactLines(expected.contacts);
  const veltrano::RecordSelection& selection = options.selection;
  if (!options.ascii) {
    if (picked.selection == 0) {
      Require(contacts->text == expected.contacts);
    } else if (picked.selection == 2) {
      Require(IsSubsequence(written, plain));
    } else {
      Require(written == Kept(plain, selection));
    }
  } else if (picked.selection == 0) {
    CheckAsciiLines(written, plain, RecordsWithSeparators(bytes, picked.order, expected.radioId));
  } else if (!refused) {
    // The ASCII run's lines of the records that the selection keeps.
    KeptLog allLog;
    KeptProgress allProgress;
    veltrano::StringSink all;
    veltrano::RunOptions unselected = options;
    unselected.selection = {};
    veltrano::ConvertBytes(bytes, "UserDb.bin", *lists, allLog, allProgress, all, how, unselected,
                           transliterator);
    const std::vector<std::string_view> allLines = ContactLines(all.text);
    CheckAsciiLines(allLines, plain, RecordsWithSeparators(bytes, picked.order, expected.radioId));
    Require(IsSubsequence(written, allLines));
  }
  const auto filtered = static_cast<std::uint64_t>(counts.accepted) - written.size();
  Require(static_cast<std::uint64_t>(counts.filtered) == filtered);

  // The log, line by line; where a NUL ended the input, the line that says so; the layout is
  // named for a radioid.net user.csv, told by its first line, and for a first line that may be a
  // header; a selection counts what it left out.
  const KeptLog& shown = *log;
  const std::size_t nul = expected.nulLine.empty() ? 0 : 1;
  const std::size_t layout = nul + (expected.layoutLine.empty() ? 0 : 1);
  const std::size_t selects = selection.Selects() ? 1 : 0;
  Require(shown.Count() == 4 + layout + selects);
  Require(shown[0] == "File name read: UserDb.bin");
  Require(IsCount(shown[1], "Lines found: ", lines));
  Require(nul == 0 || shown[2] == expected.nulLine);
  Require(layout == nul || shown[1 + layout] == expected.layoutLine);
  Require(
      IsCount(shown[2 + layout], "Lines accepted : ", static_cast<std::uint64_t>(counts.accepted)));
  Require(
      IsCount(shown[3 + layout], "Lines ignored  : ", static_cast<std::uint64_t>(counts.ignored)));
  Require(selects == 0 || IsCount(shown[4 + layout], "Lines filtered : ", filtered));

  // The bar: the total once, lines - 1 (the largest total for no lines), then 0, the index of
  // every line that is a multiple of 100 with more than 3 fields, and the total.
  Require(progress->Totals() == 1 &&
          progress->TotalParts() == static_cast<std::uint32_t>(lines - 1));
  const std::vector<std::uint32_t>& parts = progress->parts;
  Require(parts.size() == expected.parts.size() + 2 && parts.front() == 0 &&
          parts.back() == progress->TotalParts());
  for (std::size_t i = 0; i < expected.parts.size(); ++i)
    Require(parts[i + 1] == expected.parts[i]);
  return 0;
}
