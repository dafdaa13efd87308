// The dupe table: one sorted list of known and worked calls. The stations
// database fills it at start-up, logging extends it, the check-call pane
// searches it and the practice simulator draws its callers from it.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/band.h"

namespace olm {

inline constexpr std::size_t kDupeEntryLength = 30;
inline constexpr std::size_t kDupeEntryBlock = 32;  // memory taken per entry

// Characters 1..10 call key, 11..12 province, 13..30 worked flags (DupeSlot);
// a stations-database entry carries '*' at 15. Only these accessors know the
// places.
struct DupeEntry {
  static constexpr std::size_t kKeyLength = 10;

  std::array<char, kDupeEntryLength> text;

  // The key of a call: its first 10 characters, padded with blanks.
  static std::string KeyOf(std::string_view call) {
    std::string key(call.substr(0, kKeyLength));
    key.resize(kKeyLength, ' ');
    return key;
  }
  // An entry of the call, nothing worked yet.
  static DupeEntry ForCall(std::string_view call) {
    DupeEntry entry;
    entry.text.fill(' ');
    std::copy_n(call.begin(), std::min(call.size(), kKeyLength), entry.text.begin());
    return entry;
  }

  std::string_view View() const { return {text.data(), text.size()}; }
  std::string_view Key() const { return View().substr(0, kKeyLength); }
  // The call, without the blanks of its key.
  std::string_view Call() const { return Key().substr(0, Key().find(' ')); }
  std::string_view Province() const { return View().substr(10, 2); }
  void SetProvince(std::string_view province) {
    At(11) = province.size() > 0 ? province[0] : ' ';
    At(12) = province.size() > 1 ? province[1] : ' ';
  }
  bool Worked(int slot) const { return At(static_cast<std::size_t>(slot)) == '1'; }
  void MarkWorked(int slot) { At(static_cast<std::size_t>(slot)) = '1'; }
  // Nothing worked on any band or mode (a database entry stays one).
  void ClearWorked() {
    bool database = FromDatabase();
    std::fill(text.begin() + 12, text.end(), ' ');
    if (database) MarkFromDatabase();
  }
  bool FromDatabase() const { return At(15) == '*'; }
  void MarkFromDatabase() { At(15) = '*'; }

 private:
  char& At(std::size_t position) { return text[position - 1]; }  // 1-based
  char At(std::size_t position) const { return text[position - 1]; }
};

// The character of an entry that flags the call worked on band 1..6 and mode
// 1..3: 13..30.
constexpr std::uint8_t DupeSlot(Band band, int mode) {
  return static_cast<std::uint8_t>(Number(band) * 3 + mode + 9);
}

struct DupeTable {
  std::vector<DupeEntry> entries;  // stationCount is entries.size()

  std::size_t StationCount() const { return entries.size(); }
};

}  // namespace olm
