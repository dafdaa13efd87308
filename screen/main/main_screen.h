// The main screen: its layout, the score and check-call panes, band and
// mode, the sent serial number and the hourly rate.
#pragma once

#include "core/logger.h"

namespace olm {

void DrawMainScreen(Logger& lg);
void ShowScorePane(Logger& lg);
void ShowCheckPane(Logger& lg);
// direction: 1 down, 2 up, 0 no change.
void ChangeBand(Logger& lg, int direction);
void ShowMode(Logger& lg);
void UpdateRate(Logger& lg);
// step: +1, -1 or 0.
void StepSentNumber(Logger& lg, int step);

}  // namespace olm
