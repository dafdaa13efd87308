// The main loop's commands that are more than a call into another part.
#pragma once

#include "base/entry_cycle.h"
#include "base/logger.h"

namespace olm {

void ClearEntry(Logger& lg, EntryCycle& cycle);  // Alt+W
void IncreaseReceivedNumber(Logger& lg);         // Alt+I
void ShowEarlierContacts(Logger& lg);            // Alt+D
void SwitchFieldOrLog(Logger& lg);               // F12
void LogOnCtrlEnter(Logger& lg);                 // Ctrl+Enter
void CycleColourScheme(Logger& lg);              // Ctrl+Backspace
// The WRITELOG time fields (Ctrl+T, Alt+T, Backspace at the call's start, and
// after each contact), whose keys open the log editor and the exit.
void EditContactTime(Logger& lg);

}  // namespace olm
