// The main loop's commands that are more than a call into another part.
#pragma once

#include "base/entry_cycle.h"
#include "base/logger.h"

namespace olm {

void ClearEntry(Logger& lg, EntryCycle& cycle);  // Alt+W
void IncreaseReceivedNumber(Logger& lg);         // Alt+I
void ShowEarlierContacts(Logger& lg);                     // Alt+D
void SendAndGoToExchange(Logger& lg, EntryCycle& cycle);  // Ins
void SwitchFieldOrLog(Logger& lg);                        // F12
void LogOnCtrlEnter(Logger& lg);                          // Ctrl+Enter
void CycleColourScheme(Logger& lg);                       // Ctrl+Backspace
// '+' (message 11) and '-' (message 12): send, complete the entry, log.
void SendAndLog(Logger& lg, int message);

}  // namespace olm
