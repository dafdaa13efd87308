/*
 * Keeps the entries in order and indexes each list item under the first entry that has it, so a
 * lookup needs at most four hash probes.
 */
#include "base/dxcc_table.h"

#include <algorithm>
#include <utility>

namespace olm {

std::uint64_t DxccTable::ItemKey(std::string_view item) {
  // Four characters and a 3-bit length take 35 bits; "A" gives 65 * 8 + 1 = 521.
  std::uint64_t key = 0;
  for (char c : item) key = key << 8 | static_cast<unsigned char>(c);
  // The length keeps "A" apart from "\0A".
  return key << 3 | item.size();
}

void DxccTable::Add(std::string entry) {
  entries_.push_back(std::move(entry));
  const auto index = static_cast<std::uint16_t>(entries_.size());
  if (index < kFirstListEntry) return;
  ForEachListItem(entries_.back(), std::string_view::npos, [this, index](std::string_view item) {
    // try_emplace leaves an existing key alone, so the earliest entry keeps a repeated item.
    firstWithItem_.try_emplace(ItemKey(item), index);
    return false;
  });
}

std::uint16_t DxccTable::FirstWithItemOf(std::string_view prefix) const {
  std::uint16_t first = 0;
  for (std::size_t length = 1; length <= std::min<std::size_t>(prefix.size(), 4); ++length) {
    auto found = firstWithItem_.find(ItemKey(prefix.substr(0, length)));
    // The lowest entry number wins, not the longest item.
    if (found != firstWithItem_.end() && (first == 0 || found->second < first))
      first = found->second;
  }
  return first;
}

}  // namespace olm
