// The practice band window (Alt+G in CW_PLAY): the band conditions, the
// receiver and the seed of the run, changed row by row and kept in the
// practice band file.
#pragma once

#include "platform/platform.h"
#include "simulator/practice_state.h"

namespace olm {

// Up and Down choose a row, Left and Right (or "-" and "+") change it, Space
// turns a switch, digits type a number; Enter keeps the conditions, Esc
// leaves them as they were. The screen behind comes back.
void RunPracticeBandWindow(Platform& platform, PracticeState& practice);

}  // namespace olm
