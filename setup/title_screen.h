// The title screen that stays behind the set-up screens, and the about
// panel with the contest manager's words.
#pragma once

#include "console/crt.h"
#include "platform/speaker.h"

namespace olm {

void ShowTitleScreen(Crt& crt, Speaker& speaker);
void ShowAboutPanel(Crt& crt);

}  // namespace olm
