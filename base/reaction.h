// What a key's handler changed, as a small set: the handler returns it and
// one place applies it, so no handler reports back through the state.
#pragma once

#include <cstdint>

namespace olm {

enum class Reaction : std::uint8_t {
  NONE = 0,
  CALL_CHANGED = 1,   // the check pane follows the call
  SPEED_CHANGED = 2,  // while sending: the next unit goes at the new speed
  LEAVE = 4,          // the mode the key was read in ends
  LOG = 8,            // the entry is logged
  EDITED = 16,        // the log editor's line changed: it goes back into its contact
  REFRESH = 32,       // the whole screen is drawn anew
};

constexpr Reaction operator|(Reaction a, Reaction b) {
  return static_cast<Reaction>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr Reaction& operator|=(Reaction& a, Reaction b) {
  return a = a | b;
}
constexpr bool Has(Reaction set, Reaction one) {
  return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(one)) != 0;
}

}  // namespace olm
