#include "keyer/closing.h"

#include <string>

#include "base/entry_completeness.h"
#include "base/entry_line.h"
#include "entry/key_handlers.h"
#include "entry/log_qso.h"
#include "entry/typed_call.h"
#include "keyer/keyer_dialogs.h"
#include "keyer/messages.h"
#include "keyer/practice_turn.h"
#include "panes/check_pane.h"
#include "panes/radio_pane.h"
#include "panes/rate_and_serial.h"
#include "panes/recent_contacts.h"
#include "panes/score_pane.h"
#include "refdata/dxcc.h"
#include "refdata/provinces.h"
#include "simulator/mistakes_list.h"

namespace olm {

namespace {

bool KeysMessages(const ProgramState& s) {
  return s.mode == Mode::CW && s.loggingMode != LoggingMode::WRITELOG;
}

void MakeStateChanges(Logger& lg, const ClosingMessage& closing) {
  if (closing.toSearch) SetRunMode(lg, RunMode::SEARCH);
  if (closing.stateAfter) lg.state.exchangeState = *closing.stateAfter;
}

}  // namespace

void FillCallOnly(Logger& lg, bool queued) {
  auto& s = lg.state;
  if (!EntryCompleteness(lg.state).CallOnly()) return;
  ResolveTypedCall(lg);
  if (queued) {
    if (!s.exchangeDefault.Empty()) s.exchangeText = s.exchangeDefault;
    return;
  }
  if (s.exchangeUntouched && s.exchangeText.Empty()) s.exchangeText = s.exchangeDefault;
  s.exchangeUntouched = false;
}

void CloseContact(Logger& lg, EntryCycle& cycle, ClosingMessage closing) {
  cycle.result = MainLoopResult::LOG;
  if (KeysMessages(lg.state) && closing.message) {
    cycle.closing = closing;
  } else {
    MakeStateChanges(lg, closing);
  }
}

bool CloseWhileSending(Logger& lg, EntryCycle& cycle, PendingCommand key) {
  auto& s = lg.state;
  std::optional<ClosingMessage> closing;
  if (key == PendingCommand::PLUS || key == PendingCommand::MINUS) {
    if (!ValidateCall(lg)) return false;
    FillCallOnly(lg, key == PendingCommand::PLUS);
    if (!EntryCompleteness(lg.state).CallAndExchange()) return false;
    if (key == PendingCommand::PLUS) {
      closing =
          ClosingMessage{.message = MessageSlot::TU_OWN_CALL, .queued = true, .stateAfter = {}};
    } else {
      closing = ClosingMessage{.message = MessageSlot::TU_NUMBER,
                               .queued = true,
                               .stateAfter = ExchangeState::REPORT_SENT,
                               .toSearch = true};
    }
  } else if (key == PendingCommand::ENTER) {
    EntryFill fill = EntryCompleteness(lg.state);
    if (!fill.CallAndExchange() || !ValidateCall(lg)) return false;
    closing = EnterClosing(lg, cycle);
    if (!closing) return false;
    // A search contact's Enter resolves the call typed last, as on its own.
    if (fill.runMode == RunMode::SEARCH && s.currentField == EntryField::CALL) ResolveTypedCall(lg);
  } else {
    return false;
  }
  if (!s.exchangeText.Empty()) s.exchangeUntouched = false;
  CloseContact(lg, cycle, *closing);
  LogEntry(lg, cycle);
  StartNextEntry(lg, cycle);
  // Nothing to key: the station goes at once.
  if (!cycle.closing.message) EndExchange(lg, cycle);
  return true;
}

void KeyClosingMessage(Logger& lg, EntryCycle& cycle) {
  if (!cycle.closing.message) return;
  ClosingMessage closing = cycle.closing;
  cycle.closing = {};
  std::string text = lg.messages.Message(*closing.message);
  SendClosingMessage(lg, cycle, closing.queued ? " " + text : text);
  MakeStateChanges(lg, closing);
  // The station answers its closing message before it goes.
  if (lg.state.loggingMode == LoggingMode::CW_PLAY &&
      lg.state.exchangeState == ExchangeState::REPORT_SENT)
    PlaySimulatorTurn(lg, cycle);
  EndExchange(lg, cycle);
}

void LogEntry(Logger& lg, EntryCycle& cycle) {
  auto& s = lg.state;
  s.lastCall = s.callText;
  s.lastSentNumber = s.sentExchange;
  if (s.minuteText.Empty()) s.minuteText = s.previousMinute;
  NormalisedEntry entry = NormaliseEntry(lg);
  // The practice station's copy is checked against the entry as it is logged.
  if (s.loggingMode == LoggingMode::CW_PLAY) WriteMistakes(lg, cycle);
  LogQso(lg, entry);
  if (s.hourText != s.previousHour.View()) s.previousHour = s.hourText.View().substr(0, 2);
  if (s.minuteText >= "0") s.previousMinute = s.minuteText.View().substr(0, 2);
}

void StartNextEntry(Logger& lg, EntryCycle& cycle) {
  auto& s = lg.state;
  Crt& crt = lg.crt;
  if (cycle.result == MainLoopResult::LOG) {
    StepSentNumber(lg, Step::kUp);
    ShowRecentContacts(lg);
  }
  s.dupeFlag = false;
  cycle.sentCount = 0;
  ShowScorePane(lg);
  // Again after a window that covered the whole screen.
  ShowRadio(lg);
  ShowSilentSpeaker(lg);
  if (cycle.result == MainLoopResult::CLEAR || cycle.result == MainLoopResult::LOG) {
    s.callText = "";
    s.exchangeText = "";
    if (!cycle.closing.message) EndExchange(lg, cycle);
    s.exchangeDefault = "";
    if (s.loggingMode == LoggingMode::WRITELOG) s.minuteText = "";
    s.exchangeUntouched = true;
    s.currentField = EntryField::CALL;
    s.cursorPos = 1;
    SelectEntryWindow(crt, kExchangeAndMessageWindow);
    crt.ClrScr();
    SelectEntryWindow(crt, kCallWindow);
    crt.ClrScr();
  }
  cycle.result = MainLoopResult::STAY;
  s.bandModeSlot = DupeSlot(s.band, Number(s.mode));
  if (s.provincesShown) ShowProvincesWindow(lg);
  ShowCheckPane(lg);
}

void EndExchange(Logger& lg, EntryCycle& cycle) {
  auto& s = lg.state;
  cycle.caller.callerCall = "";
  cycle.sentCount = 0;
  s.exchangeState = s.exchangeState == ExchangeState::CONTACT_CLOSED ? ExchangeState::CQ_SENT
                                                                     : ExchangeState::IDLE;
}

}  // namespace olm
