// The keyer's indicators in the lower right: the sending style with the CQ /
// Search switch, which sender is active, and the speed. They are drawn in the
// middle of other work (sending, a mode change), so each leaves the text
// colours as it found them.
#pragma once

#include <cstdint>

#include "base/logger.h"
#include "base/step.h"

namespace olm {

void ShowSendingStyle(Logger& lg, SendingStyle style);
// The CQ / Search switch alone, as it changes.
void ShowRunMode(Logger& lg);
void ShowKeyboardSenderLabel(Logger& lg, bool on);
// The key bar's AUTO label: bright while the repeated CQ runs.
void ShowAutoCq(Logger& lg, bool running);
// '*': half-baud sending on or off, shown on the dialogs' line.
void ToggleHalfBaud(Logger& lg);
// Up one step faster, down one step slower, none only shown again.
void ChangeSpeed(Logger& lg, Step step);

}  // namespace olm
