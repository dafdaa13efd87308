// The title screen that stays behind the set-up screens, and the about
// panel with the contest manager's words.
#pragma once

#include "base/session.h"

namespace olm {

void ShowTitleScreen(Session& session);
void ShowAboutPanel(Session& session);

}  // namespace olm
