// A send request queued by a key pressed while a message is on the air; the
// main loop works it off when the message ends. F1..F10 and the others up to
// INS stand for the message of the same number.
#pragma once

#include <cstdint>
#include <optional>

#include "console/pc_keys.h"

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

// The keys that close a contact ('+' and '=', '-' and '_', Enter), as the
// command each queues while a message is on the air; none for any other code.
constexpr std::optional<PendingCommand> ClosingKeyOf(std::uint8_t code) {
  switch (code) {
    case '+':
    case '=':
      return PendingCommand::PLUS;
    case '-':
    case '_':
      return PendingCommand::MINUS;
    case key::kEnter:
      return PendingCommand::ENTER;
    default:
      return std::nullopt;
  }
}

}  // namespace olm
