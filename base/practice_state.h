// The practice mode's own record: the callers' speed, the band, the run's
// seed and score; declared here only because the run's records are put
// together here.
#pragma once

#include <cstdint>

#include "base/band_conditions.h"
#include "base/practice_score.h"

namespace olm {

// The practice mode's own: the callers' speed and what the operator was told.
struct PracticeState {
  std::uint8_t simSpeed = 14;       // 10..22
  BandConditions band;              // kept in the practice band file
  std::uint32_t runSeed = 0;        // the seed this run's callers are drawn with
  std::uint32_t stationsDrawn = 0;  // onto the band this run, callers and QRM
  PracticeScore score;
  // The operator was told that the callers cannot be heard.
  bool silentSpeakerTold = false;
};

}  // namespace olm
