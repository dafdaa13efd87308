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
  return s.contest.mode == Mode::CW && s.contest.loggingMode != LoggingMode::WRITELOG;
}

void MakeStateChanges(Session& session, const ClosingMessage& closing) {
  if (closing.toSearch) SetRunMode(session, RunMode::SEARCH);
  if (closing.stateAfter) session.state.keyer.exchangeState = *closing.stateAfter;
}

}  // namespace

void FillCallOnly(Session& session, bool queued) {
  auto& s = session.state;
  if (!EntryCompleteness(session.state.entry, session.state.keyer.runMode).CallOnly()) return;
  ResolveTypedCall(session);
  if (queued) {
    if (!s.entry.exchangeDefault.Empty()) s.entry.exchangeText = s.entry.exchangeDefault;
    return;
  }
  if (s.entry.exchangeUntouched && s.entry.exchangeText.Empty())
    s.entry.exchangeText = s.entry.exchangeDefault;
  s.entry.exchangeUntouched = false;
}

void CloseContact(Session& session, EntryCycle& cycle, ClosingMessage closing) {
  cycle.result = MainLoopResult::LOG;
  if (KeysMessages(session.state) && closing.message) {
    cycle.closing = closing;
  } else {
    MakeStateChanges(session, closing);
  }
}

bool CloseWhileSending(Session& session, EntryCycle& cycle, PendingCommand key) {
  auto& s = session.state;
  std::optional<ClosingMessage> closing;
  if (key == PendingCommand::PLUS || key == PendingCommand::MINUS) {
    if (!ValidateCall(session)) return false;
    FillCallOnly(session, key == PendingCommand::PLUS);
    if (!EntryCompleteness(session.state.entry, session.state.keyer.runMode).CallAndExchange())
      return false;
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
    EntryFill fill = EntryCompleteness(session.state.entry, session.state.keyer.runMode);
    if (!fill.CallAndExchange() || !ValidateCall(session)) return false;
    closing = EnterClosing(session, cycle);
    if (!closing) return false;
    // A search contact's Enter resolves the call typed last, as on its own.
    if (fill.runMode == RunMode::SEARCH && s.entry.currentField == EntryField::CALL)
      ResolveTypedCall(session);
  } else {
    return false;
  }
  if (!s.entry.exchangeText.Empty()) s.entry.exchangeUntouched = false;
  CloseContact(session, cycle, *closing);
  FinishEntryNow(session, cycle);
  return true;
}

void FinishEntryNow(Session& session, EntryCycle& cycle) {
  if (cycle.result == MainLoopResult::STAY) return;
  if (cycle.result == MainLoopResult::LOG) LogEntry(session, cycle);
  StartNextEntry(session, cycle);
}

void StopTheAir(Session& session, EntryCycle& cycle) {
  auto& s = session.state;
  s.keyer.stopRequested = true;
  session.platform.speaker.NoSound();
  s.keyer.pendingCommand = PendingCommand::NONE;
  if (!cycle.closing.message) return;
  // The contact stays logged; only its message is not keyed.
  MakeStateChanges(session, cycle.closing);
  cycle.closing = {};
  EndExchange(s.keyer, cycle);
}

void KeyClosingMessage(Session& session, EntryCycle& cycle) {
  if (!cycle.closing.message) return;
  ClosingMessage closing = cycle.closing;
  cycle.closing = {};
  std::string text = session.messages.Message(*closing.message);
  SendClosingMessage(session, cycle, closing.queued ? " " + text : text);
  MakeStateChanges(session, closing);
  // The station answers its closing message before it goes.
  if (session.state.contest.loggingMode == LoggingMode::CW_PLAY &&
      session.state.keyer.exchangeState == ExchangeState::REPORT_SENT)
    PlaySimulatorTurn(session, cycle);
  EndExchange(session.state.keyer, cycle);
}

void LogEntry(Session& session, EntryCycle& cycle) {
  auto& s = session.state;
  s.entry.lastCall = s.entry.callText;
  s.entry.lastSentNumber = s.counters.sentExchange;
  if (s.entry.minuteText.Empty()) s.entry.minuteText = s.entry.previousMinute;
  NormalisedEntry entry = NormaliseEntry(session);
  // The practice station's copy is checked against the entry as it is logged.
  if (s.contest.loggingMode == LoggingMode::CW_PLAY)
    CountPracticeContact(s.practice.score, WriteMistakes(session.platform.files, s.contest, s.entry,
                                                         s.counters.sentExchange, cycle.caller));
  LogQso(session, entry);
  if (s.entry.hourText != s.entry.previousHour.View())
    s.entry.previousHour = s.entry.hourText.View().substr(0, 2);
  if (s.entry.minuteText >= "0") s.entry.previousMinute = s.entry.minuteText.View().substr(0, 2);
}

void StartNextEntry(Session& session, EntryCycle& cycle) {
  auto& s = session.state;
  Crt& crt = session.crt;
  if (cycle.result == MainLoopResult::LOG) {
    StepSentNumber(session.crt, session.state.contest, session.state.counters, Step::kUp);
    ShowRecentContacts(session.crt, session.state.display.scheme, session.qsos);
  }
  s.entry.dupeFlag = false;
  cycle.sentCount = 0;
  ShowScorePane(session.crt, session.state.display.scheme, session.score, session.state.counters,
                session.state.contest.band);
  // Again after a window that covered the whole screen.
  ShowRadio(session.crt, session.state.display.scheme, session.radio);
  ShowSilentSpeaker(session.crt, session.state.display.scheme,
                    session.state.practice.silentSpeakerTold);
  if (cycle.result == MainLoopResult::CLEAR || cycle.result == MainLoopResult::LOG) {
    s.entry.callText = "";
    s.entry.exchangeText = "";
    if (!cycle.closing.message) EndExchange(session.state.keyer, cycle);
    s.entry.exchangeDefault = "";
    if (s.contest.loggingMode == LoggingMode::WRITELOG) s.entry.minuteText = "";
    s.entry.exchangeUntouched = true;
    s.entry.currentField = EntryField::CALL;
    s.entry.cursorPos = 1;
    SelectEntryWindow(crt, kExchangeAndMessageWindow);
    crt.ClrScr();
    SelectEntryWindow(crt, kCallWindow);
    crt.ClrScr();
  }
  cycle.result = MainLoopResult::STAY;
  s.entry.bandModeSlot = DupeSlot(s.contest.band, Number(s.contest.mode));
  if (s.display.provincesShown)
    ShowProvincesWindow(session.crt, session.state.contest.band, session.score, session.provinces);
  ShowCheckPane(session.crt, session.state.display,
                {session.state.entry, session.dupes, session.qsos, session.state.contest.mode});
}

void EndExchange(KeyerState& keyer, EntryCycle& cycle) {
  cycle.caller.callerCall = "";
  cycle.sentCount = 0;
  keyer.exchangeState = keyer.exchangeState == ExchangeState::CONTACT_CLOSED
                            ? ExchangeState::CQ_SENT
                            : ExchangeState::IDLE;
}

}  // namespace olm
