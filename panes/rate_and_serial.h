// The hourly rate and the sent serial number.
#pragma once

#include "base/session.h"
#include "base/step.h"

namespace olm {

// At the start of a minute: the rate of the ten minutes before it.
void UpdateRate(Session& session);
// The rate box with the current hourly rate.
void ShowRate(Session& session);
// Moves the sent serial number (not for an Italian station, who sends its
// province) and shows the sent exchange again.
void StepSentNumber(Session& session, Step step);

}  // namespace olm
