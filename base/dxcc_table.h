// The DXCC entity list: five built-in entries and the lines of DXCC.lst, with
// an index of the prefixes of its list so that a call resolves without
// reading every line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace olm {

inline constexpr std::size_t kDxccTableCapacity = 350;
// Entries 1..5 are built in; the list of prefixes starts at entry 6.
inline constexpr std::uint16_t kFirstListEntry = 6;

// The items of an entry's prefix list (after its continent code and
// separator), each cut to 4 characters, in order, until `visit` returns true:
// the list ends at an empty item and at ", "; after the first item, an item
// counts only with its comma. Only the first `limit` characters are read.
// Returns whether `visit` stopped it.
template <typename Visit>
bool ForEachListItem(std::string_view entry, std::size_t limit, Visit visit) {
  if (entry.size() <= 2) return false;
  std::string_view list = entry.substr(2, limit);
  for (std::size_t p = 0, first = 1;; first = 0) {
    std::size_t comma = list.find(',', p);
    if (comma == std::string_view::npos && !first) return false;
    std::string_view item = list.substr(p, std::min(list.size(), comma) - p);
    if (!item.empty() && visit(item.substr(0, 4))) return true;
    if (comma == std::string_view::npos) return false;
    p = comma + 1;
    if (p == list.size() || list[p] == ',' || list[p] == ' ') return false;
  }
}

class DxccTable {
 public:
  // Entry i (1-based) is Entries()[i - 1]: continent code, separator, prefix list.
  const std::vector<std::string>& Entries() const { return entries_; }
  std::size_t EntryCount() const { return entries_.size(); }  // entryCount
  void Add(std::string entry);

  // The first entry from kFirstListEntry on with an item that `prefix` begins
  // with; 0 when none has.
  std::uint16_t FirstWithItemOf(std::string_view prefix) const;

 private:
  // An item of up to 4 characters as one number.
  static std::uint64_t ItemKey(std::string_view item);

  std::vector<std::string> entries_;
  std::unordered_map<std::uint64_t, std::uint16_t> firstWithItem_;
};

}  // namespace olm
