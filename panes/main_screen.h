// The main screen: its fixed layout and every pane drawn once.
#pragma once

#include "base/counters.h"
#include "panes/band_and_mode.h"

namespace olm {

// In CW_PLAY the mode becomes CW; the sent serial number is left one short,
// for the caller's next step up to bring back.
void DrawMainScreen(const BandModePanes& panes, Counters& counters);

}  // namespace olm
