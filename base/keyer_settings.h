// The keyer's settings: what the operator chooses for sending, changed by the
// keyer dialogs. The settings file keeps all of them but the AUTO-CQ pause,
// which starts from its default at each run.
#pragma once

#include <cstdint>

namespace olm {

// GOLD: every message is chosen with its key; BLUE: Enter walks through the
// contact. The settings file keeps the number.
enum class SendingStyle : std::uint8_t { GOLD = 0, BLUE = 1 };

struct KeyerSettings {
  SendingStyle sendingStyle = SendingStyle::GOLD;
  std::uint8_t speedStep = 14;  // 1..22, an index into the speed table
  std::uint16_t pttDelayMs = 40;
  std::uint16_t timingCalibration = 100;  // percent
  std::uint16_t autoCqPauseSec = 2;
  // What the "#" of a message keys for the digits 0, 1 and 9.
  char zeroSentAs = 'T', oneSentAs = '1', nineSentAs = '9';
};

}  // namespace olm
