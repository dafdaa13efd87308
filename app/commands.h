// The main loop's commands that are more than a call into another part.
#pragma once

#include "app/session.h"
#include "base/entry_cycle.h"

namespace olm {

void ClearEntry(Session& session, EntryCycle& cycle);  // Alt+W
void IncreaseReceivedNumber(Session& session);         // Alt+I
void ShowEarlierContacts(Session& session);            // Alt+D
// The practice run's score until a key, then the screen as it was (Alt+Z).
void ShowPracticeScoreWindow(Session& session);
// F12 and Ctrl+Enter move between the fields, or say the entry is to be
// logged (true).
[[nodiscard]] bool SwitchFieldOrLog(Session& session);
[[nodiscard]] bool LogOnCtrlEnter(Session& session);
void CycleColourScheme(Session& session);  // Ctrl+Backspace
// The WRITELOG time fields (Ctrl+T, Alt+T, Backspace at the call's start, and
// after each contact), whose keys open the log editor and the exit: NONE, or
// REFRESH when a key there changed what the entry cycle shows.
[[nodiscard]] Reaction EditContactTime(Session& session);

}  // namespace olm
