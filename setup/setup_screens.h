// The set-up screens, drawn one under the other on the title screen like the
// top of the log header. Each writes its label and, unless the previous
// set-up was accepted with Ctrl+Enter, asks for its value.
#pragma once

#include "base/logger.h"
#include "setup/setup_ui.h"

namespace olm {

// The first screen: there is nothing to go back to.
void RunCallsignScreen(Logger& lg);
// The own call in its box, as the screen leaves it.
void ShowCallsign(Logger& lg);
ScreenExit RunCategoryScreen(Logger& lg);
// Italian stations only; the others see the label dimmed.
ScreenExit RunSectionScreen(Logger& lg);
void ShowSectionNotAsked(Logger& lg);
ScreenExit RunNameScreen(Logger& lg);
ScreenExit RunEmailScreen(Logger& lg);
ScreenExit RunLoggingModeScreen(Logger& lg);
// OPERATING and CW_PLAY only; WRITELOG keys nothing, so its port is NONE.
ScreenExit RunCwPortScreen(Logger& lg);
void ShowCwPortNotAsked(Logger& lg);

}  // namespace olm
