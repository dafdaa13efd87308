// The practice callers are only heard: a speaker that cannot play is told
// once, so that a silent band is not taken for an empty one.
#pragma once

#include "base/contest_settings.h"
#include "panes/display.h"
#include "platform/platform.h"
#include "simulator/practice_state.h"

namespace olm {

// In CW_PLAY, the first time the speaker says why it is silent: a framed
// window that names the reason and waits for a key, and a mark on the top
// row for as long as the practice runs.
void ReportSilentSpeaker(Platform& platform, const ContestSettings& contest, const Display& display,
                         PracticeState& practice);

}  // namespace olm
