// The main screen: its fixed layout and every pane drawn once.
#pragma once

#include "base/logger.h"

namespace olm {

void DrawMainScreen(Logger& lg);

}  // namespace olm
