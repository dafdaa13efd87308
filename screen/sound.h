// The two sounds: a short beep, and the alert in the rhythm of a Morse "?".
#pragma once

#include "platform/platform.h"

namespace olm {

void Beep(Platform& platform, int frequency, int durationMs);
// With waitForKey it then reads a key: Alt+X clears the screen and ends the
// program, any other key returns.
void PlayAlert(Platform& platform, bool waitForKey);

}  // namespace olm
