// The set-up screens, drawn one under the other on the title screen like the
// top of the log header. Each writes its label and, unless the previous
// set-up was accepted with Ctrl+Enter, asks for its value.
#pragma once

#include "setup/setup_ui.h"

namespace olm {

// The first screen: there is nothing to go back to.
void RunCallsignScreen(SetupScreenParts parts);
// The own call in its box, as the screen leaves it.
void ShowCallsign(Crt& crt, const ContestSettings& contest);
ScreenExit RunCategoryScreen(SetupScreenParts parts);
// Italian stations only; the others see the label dimmed.
ScreenExit RunSectionScreen(SetupScreenParts parts);
void ShowSectionNotAsked(Crt& crt);
ScreenExit RunNameScreen(SetupScreenParts parts);
ScreenExit RunEmailScreen(SetupScreenParts parts);
ScreenExit RunLoggingModeScreen(SetupScreenParts parts);
// OPERATING and CW_PLAY only; WRITELOG keys nothing, so its port is NONE.
ScreenExit RunCwPortScreen(SetupScreenParts parts);
void ShowCwPortNotAsked(Crt& crt, ContestSettings& contest);

}  // namespace olm
