// The radio on the top row, left of the contest's title: its frequency and
// mode in green while it is read, why not in red while it is not.
#pragma once

#include "base/logger.h"

namespace olm {

inline constexpr int kRadioPaneWidth = 17;  // columns 1..17 of row 1

// Nothing without a radio named. Leaves the entry colours set.
void ShowRadio(Logger& lg);

}  // namespace olm
