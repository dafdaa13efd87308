// The dupe table: one ordered list of known and worked calls. The stations
// database fills it at start-up, logging extends it, the check-call pane
// searches it and the practice simulator draws its callers from it.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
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

// The entries in the order of their calls, those of one call in the order
// they came. They stand in blocks of at most kBlockMax entries, so that finding
// a call is two binary searches, adding one moves at most one block, and the
// check pane reads them almost as one array.
class DupeTable {
 public:
  static constexpr std::size_t kBlockMax = 64;  // a block that grows past it is halved

  DupeTable() = default;
  // The entries in the order given, which must be that of their calls.
  explicit DupeTable(std::initializer_list<DupeEntry> entries) {
    for (const DupeEntry& entry : entries) Add(entry);
  }

  std::size_t StationCount() const { return count_; }  // stationCount
  // The first entry of the call, or none.
  DupeEntry* Find(std::string_view call) {
    Place place = FirstOf(KeyOf(call));
    return place.found ? &blocks_[place.block][place.index] : nullptr;
  }
  const DupeEntry* Find(std::string_view call) const {
    return const_cast<DupeTable*>(this)->Find(call);
  }
  // The first entry of the call, added when there was none.
  struct Taken {
    DupeEntry& entry;
    bool added;
  };
  Taken FindOrAdd(std::string_view call) {
    const Key key = KeyOf(call);
    Place place = FirstOf(key);
    if (place.found) return {blocks_[place.block][place.index], false};
    return {InsertAt(place, key, DupeEntry::ForCall(call)), true};
  }
  // After the entries of the same call.
  DupeEntry& Add(const DupeEntry& entry) {
    const Key key = KeyOf(entry.Key());
    return InsertAt(AfterLastOf(key), key, entry);
  }
  // Every entry, in order; their worked flags and province may be changed.
  template <typename Entry, typename Blocks>
  class Joined {
   public:
    class Iterator {
     public:
      using iterator_category = std::forward_iterator_tag;
      using value_type = DupeEntry;
      using difference_type = std::ptrdiff_t;
      using pointer = Entry*;
      using reference = Entry&;
      Iterator() = default;
      Iterator(Blocks* blocks, std::size_t block) : blocks_(blocks), block_(block) { Enter(); }
      reference operator*() const { return *at_; }
      pointer operator->() const { return at_; }
      Iterator& operator++() {
        if (++at_ == end_) {
          ++block_;
          Enter();
        }
        return *this;
      }
      Iterator operator++(int) {
        Iterator before = *this;
        ++*this;
        return before;
      }
      bool operator==(const Iterator& other) const { return at_ == other.at_; }

     private:
      // The first entry of the block, or none past the last block.
      void Enter() {
        if (block_ < blocks_->size()) {
          at_ = (*blocks_)[block_].data();
          end_ = at_ + (*blocks_)[block_].size();
        } else {
          at_ = end_ = nullptr;
        }
      }
      Blocks* blocks_ = nullptr;
      std::size_t block_ = 0;
      Entry* at_ = nullptr;
      Entry* end_ = nullptr;
    };
    explicit Joined(Blocks& blocks) : blocks_(blocks) {}
    Iterator begin() const { return {&blocks_, 0}; }
    Iterator end() const { return {&blocks_, blocks_.size()}; }

   private:
    Blocks& blocks_;
  };
  using BlockList = std::vector<std::vector<DupeEntry>>;
  Joined<const DupeEntry, const BlockList> Entries() const {
    return Joined<const DupeEntry, const BlockList>(blocks_);
  }
  Joined<DupeEntry, BlockList> Entries() { return Joined<DupeEntry, BlockList>(blocks_); }
  // The n-th entry (0-based), for the seldom draw of a station.
  const DupeEntry& Nth(std::size_t n) const {
    std::size_t block = 0;
    for (; n >= blocks_[block].size(); ++block) n -= blocks_[block].size();
    return blocks_[block][n];
  }
  // Drops the entries `drop` says; returns how many went.
  template <typename Predicate>
  std::size_t EraseIf(Predicate drop) {
    std::size_t dropped = 0;
    for (auto& block : blocks_) dropped += std::erase_if(block, drop);
    std::erase_if(blocks_, [](const auto& block) { return block.empty(); });
    lastKeys_.clear();
    for (const auto& block : blocks_) lastKeys_.push_back(KeyOf(block.back().Key()));
    count_ -= dropped;
    return dropped;
  }

 private:
  // The 10 characters of a call key as two big-endian numbers, which order as
  // the characters do, byte by byte, and compare in two steps.
  struct Key {
    std::uint64_t first8 = 0;
    std::uint16_t last2 = 0;
    auto operator<=>(const Key&) const = default;
  };
  // A shorter call is padded as its entry is.
  static Key KeyOf(std::string_view call) {
    if (call.size() >= DupeEntry::kKeyLength) return KeyOfText(call.data());
    return KeyOfText(DupeEntry::ForCall(call).text.data());
  }
  static Key KeyOfText(const char* text) {
    std::uint64_t first8;
    std::uint16_t last2;
    std::memcpy(&first8, text, sizeof first8);
    std::memcpy(&last2, text + 8, sizeof last2);
    if constexpr (std::endian::native == std::endian::little) {
      first8 = __builtin_bswap64(first8);
      last2 = __builtin_bswap16(last2);
    }
    return {first8, last2};
  }
  static bool Before(const DupeEntry& entry, const Key& key) { return KeyOf(entry.Key()) < key; }
  static bool After(const Key& key, const DupeEntry& entry) { return key < KeyOf(entry.Key()); }

  struct Place {
    std::size_t block = 0, index = 0;
    bool found = false;
  };
  // Where the first entry of the key stands, or would stand.
  Place FirstOf(const Key& key) const {
    auto last = std::lower_bound(lastKeys_.begin(), lastKeys_.end(), key);
    if (last == lastKeys_.end()) return AtEnd();
    auto block = static_cast<std::size_t>(last - lastKeys_.begin());
    const auto& entries = blocks_[block];
    auto at = std::lower_bound(entries.begin(), entries.end(), key, Before);
    return {block, static_cast<std::size_t>(at - entries.begin()), KeyOf(at->Key()) == key};
  }
  // Where an entry after every entry of the key goes.
  Place AfterLastOf(const Key& key) const {
    auto last = std::upper_bound(lastKeys_.begin(), lastKeys_.end(), key);
    if (last == lastKeys_.end()) return AtEnd();
    auto block = static_cast<std::size_t>(last - lastKeys_.begin());
    const auto& entries = blocks_[block];
    auto at = std::upper_bound(entries.begin(), entries.end(), key, After);
    return {block, static_cast<std::size_t>(at - entries.begin())};
  }
  Place AtEnd() const {
    if (blocks_.empty()) return {};
    return {blocks_.size() - 1, blocks_.back().size()};
  }
  DupeEntry& InsertAt(Place place, const Key& key, const DupeEntry& entry) {
    if (blocks_.empty()) {
      blocks_.emplace_back();
      lastKeys_.push_back(key);
    }
    auto& entries = blocks_[place.block];
    entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(place.index), entry);
    ++count_;
    if (place.index + 1 == entries.size()) lastKeys_[place.block] = key;
    if (entries.size() <= kBlockMax) return entries[place.index];
    // Halve the block; the entry is in one of the halves.
    std::vector<DupeEntry> upper(entries.begin() + kBlockMax / 2, entries.end());
    entries.resize(kBlockMax / 2);
    lastKeys_[place.block] = KeyOf(entries.back().Key());
    blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(place.block + 1),
                   std::move(upper));
    lastKeys_.insert(lastKeys_.begin() + static_cast<std::ptrdiff_t>(place.block + 1),
                     KeyOf(blocks_[place.block + 1].back().Key()));
    if (place.index < kBlockMax / 2) return blocks_[place.block][place.index];
    return blocks_[place.block + 1][place.index - kBlockMax / 2];
  }

  BlockList blocks_;           // each one non-empty
  std::vector<Key> lastKeys_;  // the key of each block's last entry
  std::size_t count_ = 0;
};

}  // namespace olm
