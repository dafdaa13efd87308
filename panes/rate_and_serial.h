// The hourly rate and the sent serial number.
#pragma once

#include "base/contest_settings.h"
#include "base/counters.h"
#include "base/step.h"
#include "console/crt.h"
#include "screen/colour_scheme.h"

namespace olm {

// At the start of a minute: the rate of the ten minutes before it.
void UpdateRate(Crt& crt, const ColourScheme& scheme, Counters& counters);
// The rate box with the current hourly rate.
void ShowRate(Crt& crt, const ColourScheme& scheme, const Counters& counters);
// Moves the sent serial number (not for an Italian station, who sends its
// province) and shows the sent exchange again.
void StepSentNumber(Crt& crt, const ContestSettings& contest, Counters& counters, Step step);

}  // namespace olm
