// The keyer's indicators in the lower right: the sending style with the CQ /
// Search switch, which sender is active, and the speed. They are drawn in the
// middle of other work (sending, a mode change), so each leaves the text
// colours as it found them.
#pragma once

#include <cstdint>

#include "base/session.h"
#include "base/step.h"

namespace olm {

void ShowSendingStyle(Session& session, SendingStyle style);
// The CQ / Search switch alone, as it changes.
void ShowRunMode(Session& session);
void ShowKeyboardSenderLabel(Session& session, bool on);
// The key bar's AUTO label: bright while the repeated CQ runs.
void ShowAutoCq(Session& session, bool running);
// '*': half-baud sending on or off, shown on the dialogs' line.
void ToggleHalfBaud(Session& session);
// Up one step faster, down one step slower, none only shown again.
void ChangeSpeed(Session& session, Step step);

}  // namespace olm
