// A key of a mode's binding table: the key, what it does and, where the mode
// needs them, when it applies and one column of the mode's own (the main
// loop's: what the key does while a message is on the air). The handler
// takes the key and returns what it changed; the mode's loop applies it.
#pragma once

#include <cstdint>
#include <iterator>

#include "base/reaction.h"
#include "console/pc_keys.h"

namespace olm {

struct NoColumn {};

template <class Mode, class Column = NoColumn>
struct Binding {
  key::PcKey key;
  Reaction (*run)(Mode&, key::PcKey);
  bool (*applies)(const Mode&) = nullptr;  // none: always
  Column column{};

  bool Applies(const Mode& mode) const { return applies == nullptr || applies(mode); }
};

constexpr key::PcKey Plain(std::uint8_t code) {
  return {.extended = false, .code = code};
}
constexpr key::PcKey Extended(std::uint8_t scan) {
  return {.extended = true, .code = scan};
}

// F1..F10 run on.
constexpr std::uint8_t FunctionKeyScan(int n) {
  return static_cast<std::uint8_t>(key::kF1 + n - 1);
}

// The row of `k` in `table` that applies to `mode`; null when there is none.
template <class Table, class Mode>
auto Find(const Table& table, const Mode& mode, key::PcKey k) -> decltype(&*std::begin(table)) {
  for (const auto& row : table)
    if (row.key == k && row.Applies(mode)) return &row;
  return nullptr;
}

}  // namespace olm
