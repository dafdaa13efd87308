// The CW messages: 1..10 on F1..F10, 11 '+', 12 '-', 13 backslash, 14 the grave
// accent, 15 Ins.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/enum_number.h"

namespace olm {

// The messages by their use, numbered as the function keys and the file
// number them (a slot's Number is its line of Texts.lst).
enum class MessageSlot : std::uint8_t {
  CQ = 1,             // F1
  EXCHANGE = 2,       // F2, "@ 5NN #"
  TU = 3,             // F3
  OWN_CALL = 4,       // F4, "$"
  STATION = 5,        // F5, "@"
  CALL_AGAIN = 6,     // F6, "CL?"
  NUMBER_AGAIN = 7,   // F7, "NR?"
  WORKED_BEFORE = 8,  // F8
  SECOND_CQ = 9,      // F9
  AUTO_CQ = 10,       // F10
  TU_OWN_CALL = 11,   // '+'
  TU_NUMBER = 12,     // '-'
  QUESTION = 13,      // backslash
  MESSAGE_14 = 14,    // the grave accent
  INS = 15,           // message 5, a blank, message 2
};

inline constexpr int kMessageCount = 15;
// Messages 1..14 come from the file and the editor; 15 is made from 5 and 2.
inline constexpr int kStoredMessageCount = 14;
inline constexpr std::size_t kMessageLength = 18;

struct MessageSet {
  std::array<std::string, kMessageCount + 1> messages;  // [1..15]

  const std::string& Message(MessageSlot slot) const {
    return messages[static_cast<std::size_t>(Number(slot))];
  }
};

}  // namespace olm
