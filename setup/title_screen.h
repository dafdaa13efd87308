// The title screen that stays behind the set-up screens, and the about
// panel with the contest manager's words.
#pragma once

#include "core/logger.h"

namespace olm {

void ShowTitleScreen(Logger& lg);
void ShowAboutPanel(Logger& lg);

}  // namespace olm
