// The band and the mode on the entry line, and the panes that follow them.
#pragma once

#include <cstdint>

#include "base/logger.h"

namespace olm {

// direction: 1 down, 2 up, 0 no change.
void ChangeBand(Logger& lg, int direction);
void ShowMode(Logger& lg);
// Alt+M and Ctrl+F2 (+1), Ctrl+F1 (-1): CW, SSB, RTTY in turn.
void StepMode(Logger& lg, int step);
// The band keys (Alt+V, Alt+B, Alt+F1, Alt+F2) and, where modes may change,
// the mode keys; false for any other key.
bool BandOrModeKey(Logger& lg, std::uint8_t scan, bool modeMayChange);

}  // namespace olm
