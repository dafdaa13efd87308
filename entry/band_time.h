// Operating time per band: the time up to each contact, at most ten minutes,
// is credited to the band of the contact before it.
#pragma once

#include <string>
#include <string_view>

#include "base/counters.h"

namespace olm {

// timeText: the two hour digits followed by the two minute digits.
void AddBandTime(Counters& counters, std::string_view timeText, Band band);

}  // namespace olm
