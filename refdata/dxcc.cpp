/*
 * Loads the entity list and resolves call signs to positions in it, counted from 1, with 0 for no
 * entity. A call is first reduced to a prefix; prefixes in I, and most in R and U, are decided by
 * fixed rules that point at the built-in entries, and the rest are looked up in the loaded list.
 * The table must therefore be filled by LoadDxccList before calls are resolved. ResolveOwnCall
 * runs the same rules and stores the outcome in the contest settings.
 */
#include "refdata/dxcc.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "base/bands.h"
#include "console/ascii.h"
#include "screen/missing_file_window.h"
#include "screen/notice_window.h"
#include "screen/pane.h"

namespace olm {

namespace {

// Each entry is a continent code, a blank and a list of prefixes, each closed by a comma. The
// order matters: kIg9Ih9, kItaly and the three Russian constants are positions in this array,
// counted from 1.
constexpr std::array<std::string_view, 5> kBuiltInEntries = {
    "3 IG9,IH9,",  // IG9/IH9: not Italian stations
    "1 I,",        // Italy
    "2 R9-0,",     // Russia, last prefix digit 0, 7, 8 or 9
    "1 R2F,",      // Russia, last prefix digit 2
    "1 R1-6,",     // Russia, any other digit
};
constexpr std::uint16_t kAsiaticRussia = 3, kKaliningrad = 4, kEuropeanRussia = 5;
constexpr std::size_t kLineLength = 255;

// The last digit from the second character on decides. A prefix with no digit
// there (RAEM, say) counts as European Russia: the country file's own rule
// gives plain R and U prefixes to European Russia, and it is where most such
// special calls are.
std::uint16_t RussianEntityByDigit(std::string_view prefix) {
  // Runs backwards and stops before the first character. RA9X gives 9 and so entry 3, R2FA gives 2
  // and entry 4, UA3A gives 3 and entry 5.
  for (std::size_t i = prefix.size(); i > 1; --i) {
    char c = prefix[i - 1];
    if (!IsAsciiDigit(c)) continue;
    if (c == '0' || c == '7' || c == '8' || c == '9') return kAsiaticRussia;
    if (c == '2') return kKaliningrad;
    return kEuropeanRussia;
  }
  return kEuropeanRussia;
}

// False sends the call to the list instead: UA3 is decided by its digit, UR5 is looked up. The two
// kinds differ at '7', which is decided by digit for a worked call and looked up for the own call.
bool UCallDecidedByDigit(char second, CallKind kind) {
  if (second >= '0' && second <= '4') return true;
  if (kind == CallKind::WORKED_CALL) return second >= '6' && second <= 'I';
  return second == '6' || second == '8' || second == '9' || (second >= 'A' && second <= 'I');
}

// LogQso hands the call over blank-padded to 12: the padding is not part of it.
std::string_view CallAsTyped(std::string_view call) {
  call = call.substr(0, 12);
  while (!call.empty() && call.back() == ' ') call.remove_suffix(1);
  return call;
}

void ShowMissingListWindow(Platform& platform) {
  ShowMissingFileWindow(platform, 40, 5, 72, 10,
                        {"  FILE \"DXCC.lst\" IS NOT FOUND", "     (needed for detecting",
                         "   QSO points and multipliers", "       in OLM DX Contest)",
                         "    OK ?  Any key to continue", "       or \"Alt+X\" to EXIT."});
}

}  // namespace

void LoadDxccList(Platform& platform, DxccTable& table) {
  table = DxccTable{};
  // Added before the file is opened, so the fixed positions hold even when DXCC.lst is missing.
  for (std::string_view entry : kBuiltInEntries) table.Add(std::string(entry));
  NoticeIfNotAFile(platform, "DXCC.lst", kShippedCopyRead);
  std::unique_ptr<TextReader> reader = platform.files.OpenReference("DXCC.lst");
  if (reader == nullptr) {
    ShowMissingListWindow(platform);
    return;
  }
  std::string line;
  while (table.EntryCount() < kDxccTableCapacity && reader->ReadLine(line)) {
    std::string entry(line, 0, kLineLength);
    // A line without a final comma, or one cut at kLineLength, gets one, so that its last prefix
    // is closed like the others.
    if (entry.empty() || entry.back() != ',') entry.push_back(',');
    table.Add(std::move(entry));
  }
}

FixedText<12> DeriveCallPrefix(std::string_view call, CallKind kind) {
  call = call.substr(0, 12);
  std::string_view whole = kind == CallKind::WORKED_CALL ? call.substr(0, 4) : call;
  std::size_t slash = call.find('/');
  // A slash among the first four characters does not start a suffix: IK4/DL1A stays whole and, for
  // a worked call, is cut to "IK4/".
  if (slash == std::string_view::npos || slash < 4) return whole;
  std::size_t length = 0;
  while (slash + 1 + length < call.size()) {
    char c = call[slash + 1 + length];
    if (!IsAsciiDigit(c) && !IsAsciiUpper(c)) break;
    ++length;
  }
  // Four characters are enough to show that a suffix is too long. I4ABC/IG9 resolves by IG9, while
  // DL1ABC/P falls back to DL1A for a worked call.
  std::string_view suffix = call.substr(slash + 1, length < 4 ? length : 4);
  bool usable = (suffix.size() == 2 || suffix.size() == 3) && suffix != "QRP" &&
                (kind == CallKind::OWN_CALL || suffix != "MM");
  return usable ? suffix : whole;
}

std::uint16_t FindEntityByPrefix(const DxccTable& table, std::string_view prefix,
                                 std::size_t listLimit) {
  if (prefix.empty()) return 0;
  if (listLimit == std::string_view::npos) return table.FirstWithItemOf(prefix);
  const auto& entries = table.Entries();
  // The first matching entry wins, even if a later one lists a longer prefix that also fits.
  for (std::size_t index = kFirstListEntry; index <= entries.size(); ++index) {
    if (ForEachListItem(entries[index - 1], listLimit,
                        [prefix](std::string_view item) { return prefix.starts_with(item); }))
      return static_cast<std::uint16_t>(index);
  }
  return 0;
}

Resolution ResolveCallSign(const DxccTable& table, std::string_view call, CallKind kind) {
  Resolution r;
  call = CallAsTyped(call);
  if (call.size() < 2) return r;
  // The view below points into this object, so it has to live as long as prefix is used.
  FixedText<12> derived = DeriveCallPrefix(call, kind);
  std::string_view prefix = derived;
  char second = prefix.size() >= 2 ? prefix[1] : '\0';
  bool scanList = false;
  switch (prefix[0]) {
    case 'I':
      if (prefix.size() >= 3 && prefix[2] == '9' && (second == 'G' || second == 'H')) {
        r.entityIndex = kIg9Ih9;
      } else {
        r.entityIndex = kItaly;
        r.isItalian = true;
      }
      break;
    case 'R':
      // R1BC is decided by its digit as a worked call but looked up in the list as the own call.
      scanList = kind == CallKind::WORKED_CALL ? prefix.starts_with("R1A") : second == '1';
      if (!scanList) r.entityIndex = RussianEntityByDigit(prefix);
      break;
    case 'U':
      scanList = !UCallDecidedByDigit(second, kind);
      if (!scanList) r.entityIndex = RussianEntityByDigit(prefix);
      break;
    default:
      scanList = true;
  }
  if (scanList) {
    r.entityIndex = FindEntityByPrefix(
        table, prefix, kind == CallKind::OWN_CALL ? kOwnCallScanLength : std::string_view::npos);
  }
  return r;
}

void ResolveOwnCall(const DxccTable& table, ContestSettings& contest) {
  Resolution r = ResolveCallSign(table, contest.ownCall, CallKind::OWN_CALL);
  contest.ownEntityIndex = r.entityIndex;
  contest.ownIsItalian = r.isItalian;
  // When nothing was found the continent code keeps its earlier value; EntityContinent would have
  // returned a blank.
  if (r.entityIndex >= 1 && r.entityIndex <= table.EntryCount())
    contest.ownContinentCode = EntityContinent(table, r.entityIndex);
}

char EntityContinent(const DxccTable& table, std::size_t index) {
  if (index < 1 || index > table.EntryCount()) return ' ';
  return table.Entries()[index - 1][0];
}

std::string_view EntityLabel(const DxccTable& table, std::size_t index) {
  if (index < 1 || index > table.EntryCount()) return {};
  std::string_view entry = table.Entries()[index - 1];
  if (entry.size() <= 2) return {};
  // Skips the continent code and the blank after it: "3 IG9,IH9," gives IG9. Without a comma the
  // whole rest is the label.
  std::string_view list = entry.substr(2);
  return list.substr(0, list.find(','));
}

}  // namespace olm
