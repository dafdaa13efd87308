// The keyer's settings dialogs: speed, PTT delay, AUTO-CQ pause, sent
// exchange and the letters sent for digits; and the CQ / Search switch.
#pragma once

#include <cstdint>

#include "base/logger.h"

namespace olm {

void SetRunMode(Logger& lg, std::uint8_t runMode);
void EditAutoCqPause(Logger& lg);
void EditSpeed(Logger& lg);
void EditPttDelay(Logger& lg);
void EditSentExchange(Logger& lg);
void EditSendAsLetter(Logger& lg, char digit);

}  // namespace olm
