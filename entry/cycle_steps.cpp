#include "entry/cycle_steps.h"

#include <optional>
#include <utility>

#include "base/entry_line.h"
#include "entry/log_qso.h"
#include "panes/check_pane.h"
#include "panes/radio_pane.h"
#include "panes/rate_and_serial.h"
#include "panes/recent_contacts.h"
#include "panes/score_pane.h"
#include "refdata/provinces.h"
#include "simulator/mistakes_list.h"

namespace olm {

namespace {

std::optional<MainLoopResult> EndingOf(Reaction reaction) {
  if (Has(reaction, Reaction::LOG)) return MainLoopResult::LOG;
  if (Has(reaction, Reaction::CLEAR)) return MainLoopResult::CLEAR;
  if (Has(reaction, Reaction::REFRESH)) return MainLoopResult::REFRESH;
  return std::nullopt;
}

}  // namespace

void EndEntry(EntryCycle& cycle, Reaction reaction) {
  if (std::optional<MainLoopResult> ending = EndingOf(reaction)) cycle.result = *ending;
}

void LogEntry(Session& session, EntryCycle& cycle) {
  auto& s = session.state;
  s.entry.lastCall = s.entry.callText;
  s.entry.lastSentNumber = s.counters.sentExchange;
  if (s.entry.minuteText.Empty()) s.entry.minuteText = s.entry.previousMinute;
  NormalisedEntry entry = NormaliseEntry(s.entry, s.counters);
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
  // The end is acted on here, once.
  const MainLoopResult ended = std::exchange(cycle.result, MainLoopResult::STAY);
  if (ended == MainLoopResult::LOG) {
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
  if (ended == MainLoopResult::CLEAR || ended == MainLoopResult::LOG) {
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
  s.entry.bandModeSlot = DupeSlot(s.contest.band, Number(s.contest.mode));
  if (s.display.provincesShown)
    ShowProvincesWindow(session.crt, session.state.contest.band, session.score, session.provinces);
  ShowCheckPane(session.crt, session.state.display,
                {session.state.entry, session.dupes, session.qsos, session.state.contest});
}

void FinishEntryNow(Session& session, EntryCycle& cycle, Reaction reaction) {
  EndEntry(cycle, reaction);
  if (cycle.result == MainLoopResult::STAY) return;
  if (cycle.result == MainLoopResult::LOG) LogEntry(session, cycle);
  StartNextEntry(session, cycle);
}

void EndExchange(KeyerState& keyer, EntryCycle& cycle) {
  cycle.caller.callerCall = "";
  cycle.sentCount = 0;
  keyer.exchangeState = keyer.exchangeState == ExchangeState::CONTACT_CLOSED
                            ? ExchangeState::CQ_SENT
                            : ExchangeState::IDLE;
}

}  // namespace olm
