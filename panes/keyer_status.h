// The keyer's indicators in the lower right: the sending style with the CQ /
// Search switch, which sender is active, and the speed. They are drawn in the
// middle of other work (sending, a mode change), so each leaves the text
// colours as it found them.
#pragma once

#include <cstdint>

#include "base/keyer_state.h"
#include "base/step.h"
#include "console/crt.h"
#include "screen/colour_scheme.h"

namespace olm {

void ShowSendingStyle(Crt& crt, const ColourScheme& scheme, SendingStyle style, RunMode runMode);
// The CQ / Search switch alone, as it changes.
void ShowRunMode(Crt& crt, const ColourScheme& scheme, RunMode runMode);
void ShowKeyboardSenderLabel(Crt& crt, const ColourScheme& scheme, bool on);
// The key bar's AUTO label: bright while the repeated CQ runs.
void ShowAutoCq(Crt& crt, bool running);
// '*': half-baud sending on or off, shown on the dialogs' line.
void ToggleHalfBaud(Crt& crt, bool& halfBaud);
// The speed step (an index into the speed table) up one step faster, down one
// step slower, none only shown again.
void ChangeSpeed(Crt& crt, const ColourScheme& scheme, std::uint8_t& speedStep, Step step);

}  // namespace olm
