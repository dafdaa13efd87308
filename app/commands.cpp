#include "app/commands.h"

#include <string>

#include "app/exit.h"
#include "app/previous_contacts.h"
#include "base/entry_completeness.h"
#include "base/entry_line.h"
#include "base/text.h"
#include "entry/key_handlers.h"
#include "entry/time_entry.h"
#include "entry/typed_call.h"
#include "keyer/keyer_dialogs.h"
#include "keyer/messages.h"
#include "log/log_editor.h"
#include "panes/help_window.h"
#include "panes/main_screen.h"
#include "panes/rate_and_serial.h"
#include "panes/recent_contacts.h"
#include "panes/right_column.h"
#include "platform/pc_keys.h"
#include "refdata/dxcc.h"
#include "refdata/provinces.h"
#include "screen/colours.h"
#include "screen/pane.h"

namespace olm {

void ClearEntry(Logger& lg, EntryCycle& cycle) {
  ClearEntryFields(lg);
  cycle.sentCount = 0;
}

void IncreaseReceivedNumber(Logger& lg) {
  auto& s = lg.state;
  auto n = ParseNumber(s.entry.exchangeText);
  if (!n) return;
  long long next = *n + 1;
  s.entry.exchangeText = next < 100 ? ZeroPadded(next, 3) : std::to_string(next);
  SelectExchangeField(lg);
  lg.crt.Write(PadRight(s.entry.exchangeText, 4));
  if (s.entry.currentField == EntryField::EXCHANGE)
    s.entry.cursorPos = static_cast<std::uint8_t>(s.entry.exchangeText.Length() + 1);
  s.entry.exchangeUntouched = false;
}

void ShowEarlierContacts(Logger& lg) {
  auto& s = lg.state;
  if (s.display.helpShown) {
    s.display.helpShown = false;
    SetCheckPaneGeometry(lg, kAfterHelp);
    WriteHelpHint(lg);
    OpenPane(lg.crt, 55, 2, 80, 18, kBlue, kLightGrey);
    lg.crt.Write(" " + s.entry.callText.Str());
  }
  ShowPreviousContacts(lg);
}

bool SwitchFieldOrLog(Logger& lg) {
  auto& s = lg.state;
  if (EntryCompleteness(lg.state).CallAndExchange()) return ValidateCall(lg);
  if (s.entry.currentField == EntryField::CALL) {
    ResolveTypedCall(lg);
    s.entry.currentField = EntryField::EXCHANGE;
    if (s.entry.exchangeUntouched && s.entry.exchangeText.Empty()) {
      s.entry.exchangeText = s.entry.exchangeDefault;
      s.entry.exchangeUntouched = false;
    }
    s.entry.cursorPos = static_cast<std::uint8_t>(s.entry.exchangeText.Length() + 1);
    SelectEntryWindow(lg.crt, kExchangeTextWindow);
    lg.crt.GotoXY(s.entry.cursorPos, 1);
  } else {
    s.entry.currentField = EntryField::CALL;
    s.entry.cursorPos = static_cast<std::uint8_t>(s.entry.callText.Length() + 1);
  }
  return false;
}

bool LogOnCtrlEnter(Logger& lg) {
  auto& s = lg.state;
  EntryFill fill = EntryCompleteness(lg.state);
  if (fill.CallOnly()) {
    s.entry.currentField = EntryField::EXCHANGE;
    s.entry.cursorPos = static_cast<std::uint8_t>(s.entry.exchangeText.Length() + 1);
  } else if (fill.ExchangeOnly()) {
    s.entry.currentField = EntryField::CALL;
    s.entry.cursorPos = static_cast<std::uint8_t>(s.entry.callText.Length() + 1);
  } else if (fill.CallAndExchange()) {
    return ValidateCall(lg) && EntryCompleteness(lg.state).CallAndExchange();
  }
  return false;
}

void CycleColourScheme(Logger& lg) {
  auto& s = lg.state;
  Crt& crt = lg.crt;
  s.display.colourSchemeNumber = s.display.colourSchemeNumber >= kColourSchemeCount
                                     ? 1
                                     : static_cast<std::uint8_t>(s.display.colourSchemeNumber + 1);
  SelectColourScheme(s.display.scheme, s.display.colourSchemeNumber);
  DrawMainScreen(lg);
  s.display.clockRedraw = true;
  StepSentNumber(lg, Step::kUp);
  if (s.display.helpShown) ShowHelp(lg);
  ShowRecentContacts(lg);
  lg.EntryColours();
  if (s.contest.loggingMode == LoggingMode::WRITELOG) {
    SelectEntryWindow(crt, kContactTimeWindow);
    crt.ClrScr();
    crt.Write(s.entry.hourText.Str() + ":" + s.entry.minuteText.Str() + " ");
  }
  SelectCallField(lg);
  crt.ClrScr();
  crt.Write(s.entry.callText);
}

MainLoopResult EditContactTime(Logger& lg) {
  static constexpr TimeFieldCommands kCommands{EditLog, ConfirmExit};
  return EditTime(lg, kCommands);
}

}  // namespace olm
