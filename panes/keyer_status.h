// The keyer's indicators in the lower right: the sending style with the CQ /
// Search switch, which sender is active, and the speed.
#pragma once

#include <cstdint>

#include "base/logger.h"
#include "base/step.h"

namespace olm {

void ShowSendingStyle(Logger& lg, std::uint8_t style);
void ShowKeyboardSenderLabel(Logger& lg, bool on);
// Up one step faster, down one step slower, none only shown again.
void ChangeSpeed(Logger& lg, Step step);

}  // namespace olm
