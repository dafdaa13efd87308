// The main loop's commands that are more than a call into another part.
#pragma once

#include "base/entry_cycle.h"
#include "base/logger.h"

namespace olm {

// Where the check-call pane stands: first row, matches shown, rows per column.
struct CheckPaneGeometry {
  int top, capacity, rows;
};
inline constexpr CheckPaneGeometry kBesideProvinces{16, 14, 5};
inline constexpr CheckPaneGeometry kFullColumn{2, 56, 19};
inline constexpr CheckPaneGeometry kAfterHelp{2, 33, 17};

void ClearEntry(Logger& lg, EntryCycle& cycle);  // Alt+W
void IncreaseReceivedNumber(Logger& lg);         // Alt+I
// Alt+P; the time fields of WRITELOG give the pane other places.
void ToggleProvincesPane(Logger& lg, CheckPaneGeometry closed = kFullColumn,
                         CheckPaneGeometry opened = kBesideProvinces);
// Alt+H.
void ToggleHelp(Logger& lg, CheckPaneGeometry closed = kAfterHelp);
void ShowEarlierContacts(Logger& lg);                     // Alt+D
void SendAndGoToExchange(Logger& lg, EntryCycle& cycle);  // Ins
void SwitchFieldOrLog(Logger& lg);                        // F12
void LogOnCtrlEnter(Logger& lg);                          // Ctrl+Enter
void CycleColourScheme(Logger& lg);                       // Ctrl+Backspace
// '+' (message 11) and '-' (message 12): send, complete the entry, log.
void SendAndLog(Logger& lg, int message);
// Alt+M and Ctrl+F2 (+1), Ctrl+F1 (-1): CW, SSB, RTTY in turn.
void StepMode(Logger& lg, int step);
// The band keys (Alt+V, Alt+B, Alt+F1, Alt+F2) and, where modes may change,
// the mode keys; false for any other key.
bool BandOrModeKey(Logger& lg, std::uint8_t scan, bool modeMayChange);
// PgDn (down) and PgUp with the help shown, through the page offsets 0, 16
// and lastOffset.
void PageHelp(Logger& lg, bool down, int lastOffset = 32);

// Alt+D's list of earlier contacts with the call in the entry field.
void ShowPreviousContacts(Logger& lg);
// The help window, from helpPageOffset.
void ShowHelp(Logger& lg);

}  // namespace olm
