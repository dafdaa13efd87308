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
#include <memory>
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
// they came. They stand in blocks of at most kBlockMax entries, each block
// holding the calls from just after the last call of the block before it up
// to its own last call. A new entry is put at the end of its block, which is
// put in order only when the entries are next read in order: at start-up a
// whole log is replayed into the table, and an entry moved into its place at
// once would move half a block of entries each time. A block keeps a one-byte
// tag of each entry's call beside the entries, so that finding a call reads
// the tags and, nearly always, only the entry that is the call.
class DupeTable {
 public:
  static constexpr std::size_t kBlockMax = 64;  // a full block is halved to take one more

  DupeTable() = default;
  // The entries in the order given, which must be that of their calls.
  explicit DupeTable(std::initializer_list<DupeEntry> entries) {
    for (const DupeEntry& entry : entries) Add(entry);
  }

  std::size_t StationCount() const { return count_; }  // stationCount
  // The first entry of the call, or none. An entry handed out stays where it
  // is until the next addition or the next read in order.
  DupeEntry* Find(std::string_view call) {
    Place place = FirstOf(KeyOf(call));
    return place.found ? &blocks_[place.block]->entries[place.index] : nullptr;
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
    if (place.found) return {blocks_[place.block]->entries[place.index], false};
    return {Append(place.block, key, DupeEntry::ForCall(call)), true};
  }
  // After the entries of the same call.
  DupeEntry& Add(const DupeEntry& entry) {
    const Key key = KeyOf(entry.Key());
    return Append(BlockAfter(key), key, entry);
  }

 private:
  struct Block;

 public:
  using BlockList = std::vector<std::unique_ptr<Block>>;
  // Every entry, in order; their worked flags and province may be changed.
  template <typename Entry>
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
      Iterator(const BlockList* blocks, std::size_t block) : blocks_(blocks), block_(block) {
        Enter();
      }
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
          Block& block = *(*blocks_)[block_];
          at_ = block.entries.data();
          end_ = at_ + block.size;
        } else {
          at_ = end_ = nullptr;
        }
      }
      const BlockList* blocks_ = nullptr;
      std::size_t block_ = 0;
      Entry* at_ = nullptr;
      Entry* end_ = nullptr;
    };
    explicit Joined(const BlockList& blocks) : blocks_(blocks) {}
    Iterator begin() const { return {&blocks_, 0}; }
    Iterator end() const { return {&blocks_, blocks_.size()}; }

   private:
    const BlockList& blocks_;
  };
  Joined<const DupeEntry> Entries() const {
    PutInOrder();
    return Joined<const DupeEntry>(blocks_);
  }
  Joined<DupeEntry> Entries() {
    PutInOrder();
    return Joined<DupeEntry>(blocks_);
  }
  // The n-th entry (0-based), for the seldom draw of a station.
  const DupeEntry& Nth(std::size_t n) const {
    PutInOrder();
    std::size_t block = 0;
    for (; n >= blocks_[block]->size; ++block) n -= blocks_[block]->size;
    return blocks_[block]->entries[n];
  }
  // Drops the entries `drop` says; returns how many went.
  template <typename Predicate>
  std::size_t EraseIf(Predicate drop) {
    PutInOrder();
    std::size_t kept = 0;
    for (auto& block : blocks_) {
      std::size_t at = 0;
      for (std::size_t n = 0; n < block->size; ++n) {
        if (drop(std::as_const(block->entries[n]))) continue;
        block->entries[at] = block->entries[n];
        block->tags[at++] = block->tags[n];
      }
      block->size = at;
      kept += at;
    }
    std::erase_if(blocks_, [](const auto& block) { return block->size == 0; });
    lastKeys_.clear();
    for (const auto& block : blocks_) lastKeys_.push_back(KeyOf(block->Last().Key()));
    const std::size_t dropped = count_ - kept;
    count_ = kept;
    return dropped;
  }

 private:
  // The 10 characters of a call key as two big-endian numbers, which order as
  // the characters do, byte by byte, and compare in two steps.
  struct Key {
    std::uint64_t first8 = 0;
    std::uint16_t last2 = 0;
    auto operator<=>(const Key&) const = default;
    std::uint8_t Tag() const {
      return static_cast<std::uint8_t>(((first8 ^ last2) * 0x9E3779B97F4A7C15u) >> 56);
    }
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

  struct Block {
    // The first place of the key, or size when it is not there. Before the
    // block is put in order, the entries of one call still stand in the order
    // they came.
    std::size_t IndexOf(const Key& key) const {
      constexpr std::uint64_t kOnes = 0x0101010101010101u, kHighs = 0x8080808080808080u;
      const std::uint64_t pattern = kOnes * key.Tag();
      for (std::size_t first = 0; first < size; first += 8) {
        // Eight tags at once: a byte of `maybe` is set where its tag may be
        // the key's (never missing one), nearly always only where it is.
        std::uint64_t eight;
        std::memcpy(&eight, tags.data() + first, sizeof eight);
        if constexpr (std::endian::native == std::endian::big) eight = __builtin_bswap64(eight);
        const std::uint64_t differs = eight ^ pattern;
        for (std::uint64_t maybe = (differs - kOnes) & ~differs & kHighs; maybe != 0;
             maybe &= maybe - 1) {
          const std::size_t n = first + static_cast<std::size_t>(std::countr_zero(maybe)) / 8;
          if (n >= size) return size;
          if (KeyOf(entries[n].Key()) == key) return n;
        }
      }
      return size;
    }
    void Append(const DupeEntry& entry, const Key& key) {
      entries[size] = entry;
      tags[size++] = key.Tag();
    }
    // The entries in the order of their calls, those of one call as they came.
    void PutInOrder() {
      std::array<std::pair<Key, std::uint8_t>, kBlockMax> order;
      for (std::size_t n = 0; n < size; ++n)
        order[n] = {KeyOf(entries[n].Key()), static_cast<std::uint8_t>(n)};
      std::sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(size));
      const std::array<DupeEntry, kBlockMax> before = entries;
      for (std::size_t n = 0; n < size; ++n) {
        entries[n] = before[order[n].second];
        tags[n] = order[n].first.Tag();
      }
      inOrder = true;
    }
    const DupeEntry& Last() const { return entries[size - 1]; }

    std::size_t size = 0;
    bool inOrder = true;
    std::array<std::uint8_t, kBlockMax> tags{};
    std::array<DupeEntry, kBlockMax> entries;
  };

  struct Place {
    std::size_t block = 0, index = 0;
    bool found = false;
  };
  // The block of the key, and where its first entry stands there.
  Place FirstOf(const Key& key) const {
    if (blocks_.empty()) return {};
    auto last = std::lower_bound(lastKeys_.begin(), lastKeys_.end(), key);
    if (last == lastKeys_.end()) return {blocks_.size() - 1};
    auto block = static_cast<std::size_t>(last - lastKeys_.begin());
    std::size_t at = blocks_[block]->IndexOf(key);
    return {block, at, at < blocks_[block]->size};
  }
  // The block an entry goes to after every entry of its key.
  std::size_t BlockAfter(const Key& key) const {
    auto last = std::upper_bound(lastKeys_.begin(), lastKeys_.end(), key);
    if (last == lastKeys_.end()) return blocks_.empty() ? 0 : blocks_.size() - 1;
    return static_cast<std::size_t>(last - lastKeys_.begin());
  }
  DupeEntry& Append(std::size_t at, const Key& key, const DupeEntry& entry) {
    if (blocks_.empty()) {
      blocks_.push_back(std::make_unique<Block>());
      lastKeys_.push_back(key);
    }
    if (blocks_[at]->size == kBlockMax) {
      // Halve the block; the entry goes into one of the halves. An entry of
      // the lower half's last call goes after its entries in the upper half.
      Block& lower = *blocks_[at];
      if (!lower.inOrder) lower.PutInOrder();
      auto upper = std::make_unique<Block>();
      constexpr std::size_t kHalf = kBlockMax / 2;
      std::copy(lower.entries.begin() + kHalf, lower.entries.end(), upper->entries.begin());
      std::copy(lower.tags.begin() + kHalf, lower.tags.end(), upper->tags.begin());
      upper->size = lower.size = kHalf;
      blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(at + 1), std::move(upper));
      lastKeys_.insert(lastKeys_.begin() + static_cast<std::ptrdiff_t>(at),
                       KeyOf(lower.Last().Key()));
      if (!(key < lastKeys_[at])) ++at;
    }
    Block& block = *blocks_[at];
    if (key < lastKeys_[at]) {
      block.inOrder = false;
      outOfOrder_ = true;
    } else {
      lastKeys_[at] = key;
    }
    block.Append(entry, key);
    ++count_;
    return block.entries[block.size - 1];
  }
  // Reading in order is a const operation; the order of the entries within a
  // block is nothing any caller sees.
  void PutInOrder() const {
    if (!outOfOrder_) return;
    for (const auto& block : blocks_)
      if (!block->inOrder) block->PutInOrder();
    outOfOrder_ = false;
  }

  BlockList blocks_;           // each one non-empty
  std::vector<Key> lastKeys_;  // the key of each block's last entry in order
  std::size_t count_ = 0;
  mutable bool outOfOrder_ = false;  // some block not in order
};

}  // namespace olm
