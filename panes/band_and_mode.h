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
enum class BandModeKey : std::uint8_t { NONE, BAND_CHANGED, MODE_CHANGED, MODE_KEPT };
// The band keys (Alt+V, Alt+B, Alt+F1, Alt+F2) and the mode keys (Alt+M,
// Ctrl+F2 up, Ctrl+F1 down), which change the mode where it may change; NONE
// for any other key.
BandModeKey BandOrModeKey(Logger& lg, std::uint8_t scan, bool modeMayChange);

}  // namespace olm
