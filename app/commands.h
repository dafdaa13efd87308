// The main loop's commands that are more than a call into another part.
#pragma once

#include "base/entry_cycle.h"
#include "base/logger.h"

namespace olm {

void ClearEntry(Logger& lg, EntryCycle& cycle);  // Alt+W
void IncreaseReceivedNumber(Logger& lg);         // Alt+I
void ShowEarlierContacts(Logger& lg);            // Alt+D
// F12 and Ctrl+Enter move between the fields, or say the entry is to be
// logged (true).
[[nodiscard]] bool SwitchFieldOrLog(Logger& lg);
[[nodiscard]] bool LogOnCtrlEnter(Logger& lg);
void CycleColourScheme(Logger& lg);  // Ctrl+Backspace
// The WRITELOG time fields (Ctrl+T, Alt+T, Backspace at the call's start, and
// after each contact), whose keys open the log editor and the exit: STAY, or
// REFRESH when a key there changed what the entry cycle shows.
[[nodiscard]] MainLoopResult EditContactTime(Logger& lg);

}  // namespace olm
