// The practice mode's own record: the callers' speed, the band, the run's
// seed and score; beside the callers' choices it is drawn for, and below
// every floor that reads it.
#pragma once

#include <cstdint>

#include "base/band_conditions.h"
#include "simulator/practice_score.h"

namespace olm {

// The callers' speed steps Ctrl+F9 and Ctrl+F10 move between.
inline constexpr std::uint8_t kSlowestCallers = 10, kFastestCallers = 22;

// The practice mode's own: the callers' speed and what the operator was told.
struct PracticeState {
  std::uint8_t simSpeed = 14;       // kSlowestCallers..kFastestCallers
  BandConditions band;              // kept in the practice band file
  std::uint32_t runSeed = 0;        // the seed this run's callers are drawn with
  std::uint32_t stationsDrawn = 0;  // onto the band this run, callers and QRM
  PracticeScore score;
  // The operator was told that the callers cannot be heard.
  bool silentSpeakerTold = false;
};

}  // namespace olm
