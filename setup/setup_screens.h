// The set-up screens, drawn one under the other on the title screen like the
// top of the log header. Each writes its label and, unless the previous
// set-up was accepted with Ctrl+Enter, asks for its value.
#pragma once

#include "base/session.h"
#include "setup/setup_ui.h"

namespace olm {

// The first screen: there is nothing to go back to.
void RunCallsignScreen(Session& session);
// The own call in its box, as the screen leaves it.
void ShowCallsign(Session& session);
ScreenExit RunCategoryScreen(Session& session);
// Italian stations only; the others see the label dimmed.
ScreenExit RunSectionScreen(Session& session);
void ShowSectionNotAsked(Session& session);
ScreenExit RunNameScreen(Session& session);
ScreenExit RunEmailScreen(Session& session);
ScreenExit RunLoggingModeScreen(Session& session);
// OPERATING and CW_PLAY only; WRITELOG keys nothing, so its port is NONE.
ScreenExit RunCwPortScreen(Session& session);
void ShowCwPortNotAsked(Session& session);

}  // namespace olm
