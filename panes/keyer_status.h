// The keyer's indicators in the lower right: the sending style with the CQ /
// Search switch, which sender is active, and the speed.
#pragma once

#include <cstdint>

#include "base/logger.h"

namespace olm {

void ShowSendingStyle(Logger& lg, std::uint8_t style);
void ShowKeyboardSenderLabel(Logger& lg, bool on);
// direction: 1 one step faster, 2 one step slower, 0 only shown again.
void ChangeSpeed(Logger& lg, int direction);

}  // namespace olm
