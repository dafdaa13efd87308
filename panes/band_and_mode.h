// The band and the mode on the entry line, and the panes that follow them.
#pragma once

#include <cstdint>

#include "base/logger.h"
#include "base/step.h"

namespace olm {

void ChangeBand(Logger& lg, Step step);
void ShowMode(Logger& lg);
// Alt+M and Ctrl+F2 up, Ctrl+F1 down: CW, SSB, RTTY in turn.
void StepMode(Logger& lg, Step step);
// Alt+V, Alt+B, Alt+F1 and Alt+F2.
bool IsBandKey(std::uint8_t scan);
// The band keys (Alt+V, Alt+B, Alt+F1, Alt+F2) and, where modes may change,
// the mode keys; false for any other key.
bool BandOrModeKey(Logger& lg, std::uint8_t scan, bool modeMayChange);

}  // namespace olm
