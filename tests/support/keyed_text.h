// Reads the key line of a recording keyer port, or any key-downs, back into
// text, the way an operator copies it: a key-down under two units is a dit, longer a dah; a
// key-up of four units or more ends a word, of two or more a character.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/recording_keyer_port.h"

namespace olm::test {

struct KeyDown {
  std::int64_t atUs;
  std::int64_t lengthUs;
};

// Every key-down, in order.
std::vector<KeyDown> KeyDowns(const std::vector<RecordingKeyerPort::Written>& writes,
                              std::uint8_t keyDownPattern = 3);

std::string KeyedText(const std::vector<RecordingKeyerPort::Written>& writes, int unitMs,
                      std::uint8_t keyDownPattern = 3);
// The same for key-downs from anywhere (the tones of a speaker, say).
std::string MorseText(const std::vector<KeyDown>& downs, std::int64_t unitUs);

}  // namespace olm::test
