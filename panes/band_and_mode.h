// The band and the mode on the entry line, and the panes that follow them.
#pragma once

#include <cstdint>

#include "base/session.h"
#include "base/step.h"

namespace olm {

void ChangeBand(Session& session, Step step);
void ShowMode(Session& session);
// Alt+M and Ctrl+F2 up, Ctrl+F1 down: CW, SSB, RTTY in turn.
void StepMode(Session& session, Step step);
enum class BandModeKey : std::uint8_t { NONE, BAND_CHANGED, MODE_CHANGED, MODE_KEPT };
// The band keys (Alt+V, Alt+B, Alt+F1, Alt+F2) and the mode keys (Alt+M,
// Ctrl+F2 up, Ctrl+F1 down), which change the mode where it may change; NONE
// for any other key.
BandModeKey BandOrModeKey(Session& session, std::uint8_t scan, bool modeMayChange);

}  // namespace olm
