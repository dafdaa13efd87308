// The title screen that stays behind the set-up screens, and the about
// panel with the contest manager's words.
#pragma once

#include "base/logger.h"

namespace olm {

void ShowTitleScreen(Logger& lg);
void ShowAboutPanel(Logger& lg);

}  // namespace olm
