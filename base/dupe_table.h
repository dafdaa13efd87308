// The dupe table: one sorted list of known and worked calls. The stations
// database fills it at start-up, logging extends it, the check-call pane
// searches it and the practice simulator draws its callers from it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace olm {

inline constexpr std::size_t kDupeEntryLength = 30;
inline constexpr std::size_t kDupeEntryBlock = 32;  // memory taken per entry

// Characters 1..10 call key, 11..12 province, 13..30 worked flags (DupeSlot);
// a stations-database entry carries '*' at 15.
struct DupeEntry {
  std::array<char, kDupeEntryLength> text;

  std::string_view View() const { return {text.data(), text.size()}; }
  char& At(std::size_t position) { return text[position - 1]; }  // 1-based
  char At(std::size_t position) const { return text[position - 1]; }
  bool FromDatabase() const { return At(15) == '*'; }
};

// The character of an entry that flags the call worked on band 1..6 and mode
// 1..3: 13..30.
constexpr std::uint8_t DupeSlot(int band, int mode) {
  return static_cast<std::uint8_t>(band * 3 + mode + 9);
}

struct DupeTable {
  std::vector<DupeEntry> entries;  // stationCount is entries.size()

  std::size_t StationCount() const { return entries.size(); }
};

}  // namespace olm
