/*
 * Closes one entry and sets up the next. The outcome travels in `cycle.result`: a key's reaction
 * sets it, logging depends on it, and StartNextEntry takes it and puts STAY back, so that one end
 * is not handled twice. The panes are redrawn whatever the outcome, but the fields are emptied
 * only after LOG or CLEAR.
 */
#include "app/fresh_entry.h"

#include <utility>

#include "app/cluster.h"
#include "app/session_parts.h"
#include "app/station.h"
#include "app/station_serials.h"
#include "app/station_shown.h"
#include "base/entry_line.h"
#include "entry/cycle_steps.h"
#include "panes/check_pane.h"
#include "panes/radio_pane.h"
#include "panes/rate_and_serial.h"
#include "panes/recent_contacts.h"
#include "panes/score_pane.h"
#include "refdata/provinces.h"

namespace olm {

void StartNextEntry(Session& session, EntryCycle& cycle) {
  auto& s = session.state;
  Crt& crt = session.crt;
  // The end is acted on here, once.
  const MainLoopResult ended = std::exchange(cycle.result, MainLoopResult::STAY);
  // Only a logged contact uses up a serial number; a cleared entry leaves it for the next one.
  if (ended == MainLoopResult::LOG) {
    StepSentNumber(session.crt, session.state.contest, session.state.counters, Step::kUp);
    OfferStationSerial(session);
    ShowRecentContacts(session.crt, session.state.display.scheme, session.qsos);
  }
  s.entry.dupeFlag = false;
  cycle.sentCount = 0;
  ShowScorePane(session.crt, session.state.display.scheme, session.score, session.state.counters,
                session.state.contest.band);
  // Again after a window that covered the whole screen.
  ShowRadio(session.crt, session.state.display.scheme, session.radio);
  ShowStationState(session);
  ShowClusterState(session);
  ShowSilentSpeaker(session.crt, session.state.display.scheme,
                    session.state.practice.silentSpeakerTold);
  if (ended == MainLoopResult::CLEAR || ended == MainLoopResult::LOG) {
    s.entry.callText = "";
    s.entry.exchangeText = "";
    if (!cycle.closing.message) EndExchange(session.state.keyer, cycle);
    s.entry.exchangeDefault = "";
    // Only the minute is emptied; the hour carries over to the next contact.
    if (s.contest.loggingMode == LoggingMode::WRITELOG) s.entry.minuteText = "";
    s.entry.exchangeUntouched = true;
    s.entry.currentField = EntryField::CALL;
    s.entry.cursorPos = 1;
    SelectEntryWindow(crt, kExchangeAndMessageWindow);
    crt.ClrScr();
    SelectEntryWindow(crt, kCallWindow);
    crt.ClrScr();
  }
  // Worked out anew from the present band and mode, which may have changed since the last entry.
  s.entry.bandModeSlot = DupeSlot(s.contest.band, Number(s.contest.mode));
  if (s.display.provincesShown)
    ShowProvincesWindow(session.crt, session.state.contest.band, session.score, session.provinces);
  ShowCheckPane(session.crt, session.state.display, CallCheckOf(session));
}

void FinishEntryNow(Session& session, EntryCycle& cycle, Reaction reaction) {
  EndEntry(cycle, reaction);
  // A reaction that does not end the entry leaves the fields and panes untouched.
  if (cycle.result == MainLoopResult::STAY) return;
  if (cycle.result == MainLoopResult::LOG) {
    // Logging must come before StartNextEntry, which empties the call and exchange that are to be
    // logged. The result is still LOG at that point, so the next serial number follows.
    LogEntry(EntryLoggingOf(session), session.state.practice.score, cycle.caller);
    ShareNewContacts(session);
  }
  StartNextEntry(session, cycle);
}

}  // namespace olm
