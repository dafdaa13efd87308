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
  auto n = ParseNumber(s.exchangeText);
  if (!n) return;
  long long next = *n + 1;
  s.exchangeText = next < 100 ? ZeroPadded(next, 3) : std::to_string(next);
  SelectExchangeField(lg);
  lg.crt.Write(PadRight(s.exchangeText, 4));
  if (s.currentField == EntryField::EXCHANGE)
    s.cursorPos = static_cast<std::uint8_t>(s.exchangeText.Length() + 1);
  s.exchangeUntouched = false;
}

void ShowEarlierContacts(Logger& lg) {
  auto& s = lg.state;
  if (s.helpShown) {
    s.helpShown = false;
    SetCheckPaneGeometry(lg, kAfterHelp);
    WriteHelpHint(lg);
    OpenPane(lg.crt, 55, 2, 80, 18, kBlue, kLightGrey);
    lg.crt.Write(" " + s.callText.Str());
  }
  ShowPreviousContacts(lg);
}

bool SwitchFieldOrLog(Logger& lg) {
  auto& s = lg.state;
  if (EntryCompleteness(lg.state).CallAndExchange()) return ValidateCall(lg);
  if (s.currentField == EntryField::CALL) {
    ResolveTypedCall(lg);
    s.currentField = EntryField::EXCHANGE;
    if (s.exchangeUntouched && s.exchangeText.Empty()) {
      s.exchangeText = s.exchangeDefault;
      s.exchangeUntouched = false;
    }
    s.cursorPos = static_cast<std::uint8_t>(s.exchangeText.Length() + 1);
    SelectEntryWindow(lg.crt, kExchangeTextWindow);
    lg.crt.GotoXY(s.cursorPos, 1);
  } else {
    s.currentField = EntryField::CALL;
    s.cursorPos = static_cast<std::uint8_t>(s.callText.Length() + 1);
  }
  return false;
}

bool LogOnCtrlEnter(Logger& lg) {
  auto& s = lg.state;
  EntryFill fill = EntryCompleteness(lg.state);
  if (fill.CallOnly()) {
    s.currentField = EntryField::EXCHANGE;
    s.cursorPos = static_cast<std::uint8_t>(s.exchangeText.Length() + 1);
  } else if (fill.ExchangeOnly()) {
    s.currentField = EntryField::CALL;
    s.cursorPos = static_cast<std::uint8_t>(s.callText.Length() + 1);
  } else if (fill.CallAndExchange()) {
    return ValidateCall(lg) && EntryCompleteness(lg.state).CallAndExchange();
  }
  return false;
}

void CycleColourScheme(Logger& lg) {
  auto& s = lg.state;
  Crt& crt = lg.crt;
  s.colourSchemeNumber = s.colourSchemeNumber >= kColourSchemeCount
                             ? 1
                             : static_cast<std::uint8_t>(s.colourSchemeNumber + 1);
  SelectColourScheme(s.scheme, s.colourSchemeNumber);
  DrawMainScreen(lg);
  s.clockRedraw = true;
  StepSentNumber(lg, Step::kUp);
  if (s.helpShown) ShowHelp(lg);
  ShowRecentContacts(lg);
  lg.EntryColours();
  if (s.loggingMode == LoggingMode::WRITELOG) {
    SelectEntryWindow(crt, kContactTimeWindow);
    crt.ClrScr();
    crt.Write(s.hourText.Str() + ":" + s.minuteText.Str() + " ");
  }
  SelectCallField(lg);
  crt.ClrScr();
  crt.Write(s.callText);
}

MainLoopResult EditContactTime(Logger& lg) {
  static constexpr TimeFieldCommands kCommands{EditLog, ConfirmExit};
  return EditTime(lg, kCommands);
}

}  // namespace olm
