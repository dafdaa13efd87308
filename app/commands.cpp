/*
 * Carries out single key commands on the session's entry line and screen. The entry's text, its
 * current field and its cursor position live in the session state, and the commands change them
 * there, some also drawing the result at once. Two of the commands decide whether an entry is
 * ready: they return true for the caller to log it, and otherwise at most move to the other field.
 * Commands that cover or redraw the screen also put back what was there.
 */
#include "app/commands.h"
#include "app/session_parts.h"

#include <string>

#include "app/exit.h"
#include "app/messages.h"
#include "app/previous_contacts.h"
#include "app/time_entry.h"
#include "base/entry_completeness.h"
#include "base/entry_line.h"
#include "base/text.h"
#include "console/pc_keys.h"
#include "entry/key_handlers.h"
#include "entry/typed_call.h"
#include "keyer/keyer_dialogs.h"
#include "panes/help_window.h"
#include "panes/main_screen.h"
#include "panes/practice_score_window.h"
#include "panes/rate_and_serial.h"
#include "panes/recent_contacts.h"
#include "panes/right_column.h"
#include "refdata/dxcc.h"
#include "refdata/provinces.h"
#include "screen/colours.h"
#include "screen/key_wait.h"
#include "screen/pane.h"

namespace olm {

void ClearEntry(Session& session, EntryCycle& cycle) {
  ClearEntryFields(session.crt, session.state.display, session.state.entry);
  cycle.sentCount = 0;
}

// Text that is no number is left as it is. The result has at least three digits: 7 becomes 008,
// and 099 becomes 100.
void IncreaseReceivedNumber(Session& session) {
  auto& s = session.state;
  auto n = ParseNumber(s.entry.exchangeText);
  if (!n) return;
  long long next = *n + 1;
  s.entry.exchangeText = next < 100 ? ZeroPadded(next, 3) : std::to_string(next);
  SelectExchangeField(session.crt);
  // Padded to four cells so that a shorter number leaves no old digit behind, as when 0009 becomes
  // 010.
  session.crt.Write(PadRight(s.entry.exchangeText, 4));
  // Cursor positions count from 1 and stand just after the text, so 008 gives 4. When the call is
  // being edited its cursor must not move.
  if (s.entry.currentField == EntryField::EXCHANGE)
    s.entry.cursorPos = static_cast<std::uint8_t>(s.entry.exchangeText.Length() + 1);
  s.entry.exchangeUntouched = false;
}

void ShowEarlierContacts(Session& session) {
  auto& s = session.state;
  if (s.display.helpShown) {
    s.display.helpShown = false;
    SetCheckPaneGeometry(session.state.display, kAfterHelp);
    WriteHelpHint(session.crt);
    OpenPane(session.crt, 55, 2, 80, 18, kBlue, kLightGrey);
    session.crt.Write(" " + s.entry.callText.Str());
  }
  ShowPreviousContacts(session);
}

void ShowPracticeScoreWindow(Session& session) {
  // The copy must be taken before the window is drawn, or the restore would bring back the window
  // itself.
  const Crt::Cells behind = session.crt.Screen();
  ShowPracticeScore(session.crt, session.state.practice.score, session.state.practice.runSeed,
                    session.platform.clock.MonotonicMs());
  WaitForAnyKey(session.platform.keyboard);
  session.crt.Restore(behind);
}

bool SwitchFieldOrLog(Session& session) {
  auto& s = session.state;
  // With both fields filled the key moves nowhere, and ValidateCall alone decides whether the
  // entry is logged.
  if (EntryCompleteness(session.state.entry, session.state.keyer.runMode).CallAndExchange())
    return ValidateCall(session.crt, session.state.display.scheme, session.state.entry);
  if (s.entry.currentField == EntryField::CALL) {
    ResolveTypedCall(TypedCallOf(session));
    s.entry.currentField = EntryField::EXCHANGE;
    // The default goes in only once: clearing the flag keeps it from coming back after the
    // operator has deleted it and switched fields again.
    if (s.entry.exchangeUntouched && s.entry.exchangeText.Empty()) {
      s.entry.exchangeText = s.entry.exchangeDefault;
      s.entry.exchangeUntouched = false;
    }
    s.entry.cursorPos = static_cast<std::uint8_t>(s.entry.exchangeText.Length() + 1);
    SelectEntryWindow(session.crt, kExchangeTextWindow);
    session.crt.GotoXY(s.entry.cursorPos, 1);
  } else {
    s.entry.currentField = EntryField::CALL;
    s.entry.cursorPos = static_cast<std::uint8_t>(s.entry.callText.Length() + 1);
  }
  return false;
}

// Moves to whichever field is still empty; with both empty nothing changes.
bool LogOnCtrlEnter(Session& session) {
  auto& s = session.state;
  EntryFill fill = EntryCompleteness(session.state.entry, session.state.keyer.runMode);
  if (fill.CallOnly()) {
    s.entry.currentField = EntryField::EXCHANGE;
    s.entry.cursorPos = static_cast<std::uint8_t>(s.entry.exchangeText.Length() + 1);
  } else if (fill.ExchangeOnly()) {
    s.entry.currentField = EntryField::CALL;
    s.entry.cursorPos = static_cast<std::uint8_t>(s.entry.callText.Length() + 1);
  } else if (fill.CallAndExchange()) {
    // The fill is worked out afresh after ValidateCall, not taken from `fill`, so both fields must
    // still be filled at that point.
    return ValidateCall(session.crt, session.state.display.scheme, session.state.entry) &&
           EntryCompleteness(session.state.entry, session.state.keyer.runMode).CallAndExchange();
  }
  return false;
}

void CycleColourScheme(Session& session) {
  auto& s = session.state;
  Crt& crt = session.crt;
  // Schemes are numbered from 1, so the last one wraps to 1 and not to 0.
  s.display.colourSchemeNumber = s.display.colourSchemeNumber >= kColourSchemeCount
                                     ? 1
                                     : static_cast<std::uint8_t>(s.display.colourSchemeNumber + 1);
  SelectColourScheme(s.display.scheme, s.display.colourSchemeNumber);
  // The main screen is drawn first, since the help, the recent contacts and the entry fields go on
  // top of it.
  DrawMainScreen(BandModePanesOf(session), session.state.counters);
  s.display.clockRedraw = true;
  StepSentNumber(session.crt, session.state.contest, session.state.counters, Step::kUp);
  if (s.display.helpShown) ShowHelp(session.crt, session.state.display);
  ShowRecentContacts(session.crt, session.state.display.scheme, session.qsos);
  session.EntryColours();
  if (s.contest.loggingMode == LoggingMode::WRITELOG) {
    SelectEntryWindow(crt, kContactTimeWindow);
    crt.ClrScr();
    crt.Write(s.entry.hourText.Str() + ":" + s.entry.minuteText.Str() + " ");
  }
  SelectCallField(session.crt);
  crt.ClrScr();
  crt.Write(s.entry.callText);
}

Reaction EditContactTime(Session& session) {
  return EditTime(session);
}

}  // namespace olm
