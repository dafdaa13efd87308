// The station being worked in the practice mode.
#pragma once

#include <cstdint>

#include "base/fixed_text.h"

namespace olm {

struct SimulatedCaller {
  FixedText<12> callerCall;       // empty: no active caller
  FixedText<12> callerCheckCall;  // what the mistakes check compares the logged call with
  FixedText<4> callerNumber;      // the true exchange
  FixedText<4> callerSentNumber;  // the exchange as the caller keys it
  std::uint16_t callerToneHz = 0;
  std::uint8_t callerSpeedStep = 0;
  // On the practice band: where it sounds, how strong, where in the fade
  // period it peaks (in thousandths of it), whether it flutters.
  std::uint16_t bandPitchHz = 0;
  std::uint8_t levelPercent = 100;
  std::uint16_t qsbPeakMille = 0;
  bool flutters = false;
  // In a pile-up: a caller who makes mistakes, and how many more calls it
  // makes before it gives up.
  bool lid = false;
  std::uint8_t patience = 0;
};

}  // namespace olm
