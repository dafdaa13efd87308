// The main screen: its layout, the score and check-call panes, band and
// mode, the sent serial number and the hourly rate.
#pragma once

#include "base/logger.h"

namespace olm {

void DrawMainScreen(Logger& lg);
void ShowScorePane(Logger& lg);
void ShowCheckPane(Logger& lg);
// direction: 1 down, 2 up, 0 no change.
void ChangeBand(Logger& lg, int direction);
void ShowMode(Logger& lg);
// At the start of a minute: the rate of the ten minutes before it.
void UpdateRate(Logger& lg);
// The rate box with the current hourly rate.
void ShowRate(Logger& lg);
// step: +1, -1 or 0.
void StepSentNumber(Logger& lg, int step);

}  // namespace olm
