// Who answers in the practice mode: whether anybody calls at all, and the
// station that does, with its call, exchange, pitch and speed.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/band_conditions.h"
#include "base/dupe_table.h"
#include "base/simulated_caller.h"
#include "platform/random.h"

namespace olm {

// What a new caller is drawn from.
struct CallerSource {
  std::string_view typedCall;        // the operator's call field: 3 or more characters are taken
  const DupeTable& stations;         // else a random entry of these
  std::uint8_t simSpeed = 14;        // the callers' base speed step
  BandConditions band = {};          // the band they call on
  std::uint32_t stationsBefore = 0;  // drawn onto the band this run before this one
};

// With no caller active, somebody answers 14 times in 15.
bool SomebodyAnswers(Random& random);

// A new caller, the generator re-seeded first; none when nothing is typed and
// there is no station to draw.
std::optional<SimulatedCaller> NewCaller(const CallerSource& source, Random& random);

}  // namespace olm
