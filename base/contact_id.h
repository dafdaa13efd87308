// Which contact of the station a stored contact is: the position that logged
// it and its number there, never given twice. A logger that works alone gives
// its contacts none.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "base/fixed_text.h"

namespace olm {

inline constexpr std::size_t kPositionWidth = 8;
using PositionName = FixedText<kPositionWidth>;

struct ContactId {
  PositionName position;
  std::uint32_t number = 0;

  bool Known() const { return number != 0; }
  friend bool operator==(const ContactId& a, const ContactId& b) {
    return a.number == b.number && a.position.View() == b.position.View();
  }
};

struct ContactIdHash {
  std::size_t operator()(const ContactId& id) const {
    return std::hash<std::string_view>{}(id.position.View()) * 31 + id.number;
  }
};

}  // namespace olm
