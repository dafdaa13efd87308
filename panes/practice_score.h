// The practice run's score in a window (Alt+Z in CW_PLAY, and at the exit):
// the contacts logged, those copied right, the mistakes by kind, the rate per
// hour and the callers who went away unworked.
#pragma once

#include "base/session.h"

namespace olm {

// Draws the window over the screen; the caller restores what was behind.
void ShowPracticeScore(Session& session);

}  // namespace olm
