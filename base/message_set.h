// The CW messages: 1..10 on F1..F10, 11 '+', 12 '-', 13 backslash, 14 the grave
// accent, 15 Ins.
#pragma once

#include <array>
#include <string>

namespace olm {

inline constexpr int kMessageCount = 15;
// Messages 1..14 come from the file and the editor; 15 is made from 5 and 2.
inline constexpr int kStoredMessageCount = 14;
inline constexpr std::size_t kMessageLength = 18;

struct MessageSet {
  std::array<std::string, kMessageCount + 1> messages;  // [1..15]

  const std::string& Message(int k) const { return messages[static_cast<std::size_t>(k)]; }
};

}  // namespace olm
