// A send request queued by a key pressed while a message is on the air; the
// main loop works it off when the message ends. F1..F10 and the others up to
// INS stand for the message of the same number.
#pragma once

#include <cstdint>

namespace olm {

enum class PendingCommand : std::uint8_t {
  NONE = 0,
  F1 = 1,
  F2 = 2,
  F3 = 3,
  F4 = 4,
  F5 = 5,
  F6 = 6,
  F7 = 7,
  F8 = 8,
  F9 = 9,
  F10 = 10,
  PLUS = 11,
  MINUS = 12,
  BACKSLASH = 13,
  MESSAGE_14 = 14,
  INS = 15,
  ENTER = 20,
};

}  // namespace olm
