// The keyer's settings: run mode, speed, sending style, PTT delay, AUTO-CQ
// pause, sent exchange and the letters sent for digits.
#pragma once

#include <cstdint>

#include "base/logger.h"

namespace olm {

void SetRunMode(Logger& lg, std::uint8_t runMode);
void ChangeSpeed(Logger& lg, int direction);
void ShowSendingStyle(Logger& lg, std::uint8_t style);
void ShowKeyboardSenderLabel(Logger& lg, bool on);
void EditAutoCqPause(Logger& lg);
void EditSpeed(Logger& lg);
void EditPttDelay(Logger& lg);
void EditSentExchange(Logger& lg);
void EditSendAsLetter(Logger& lg, char digit);

}  // namespace olm
