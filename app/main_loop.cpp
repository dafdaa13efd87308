#include "app/main_loop.h"
#include "app/fresh_entry.h"
#include "app/session_parts.h"

#include <algorithm>
#include <utility>

#include "app/cluster.h"
#include "app/command_keys.h"
#include "app/commands.h"
#include "app/exit.h"
#include "app/keyer_news.h"
#include "app/messages.h"
#include "app/pending_commands.h"
#include "app/practice_turn.h"
#include "app/radio.h"
#include "app/station.h"
#include "app/station_broadcasts.h"
#include "app/station_shown.h"
#include "base/entry_completeness.h"
#include "base/entry_line.h"
#include "base/text.h"
#include "clock/contest_date.h"
#include "console/pc_keys.h"
#include "entry/cycle_steps.h"
#include "entry/entry_clock.h"
#include "entry/key_handlers.h"
#include "entry/log_qso.h"
#include "keyer/command_queue.h"
#include "keyer/keyer_port_report.h"
#include "keyer/silent_speaker_report.h"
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

// The wait for a key ends at the latest when the clock on the entry line must
// change: at the next whole second. A millisecond late rather than early, as
// the hundredths and the monotonic time are read apart.
std::int64_t NextClockChange(Session& session) {
  Clock& clock = session.platform.clock;
  DateTime now = clock.Now();
  std::int64_t monotonic = clock.MonotonicMs();
  if (now.second != session.state.display.lastShownSecond)
    return monotonic;  // it changed since the tick
  return monotonic + 1000 - now.hundredths * 10 + 1;
}

// A new reading of the radio wakes the wait itself; only a change that no
// reading brings needs a time, and so does the radio's next packet to the
// station's listeners.
std::int64_t NextWake(Session& session, std::optional<std::int64_t> broadcastDue) {
  std::int64_t next = NextClockChange(session);
  if (std::optional<std::int64_t> radio = NextRadioLookMs(session)) next = std::min(next, *radio);
  if (std::optional<std::int64_t> keyer = NextKeyerLookMs(session)) next = std::min(next, *keyer);
  if (broadcastDue) next = std::min(next, *broadcastDue);
  return next;
}

// The one place the reaction of a key at rest is applied: the check pane
// follows the call, a queued command waits its turn, the entry ends as the
// key ended it.
void Apply(Session& session, EntryCycle& cycle, Reaction reaction) {
  ApplyReaction(session.crt, session.state.display, CallCheckOf(session), reaction);
  QueueCommand(session.state.keyer, reaction);
  EndEntry(cycle, reaction);
}

}  // namespace

EntryCycle NewEntryCycle() {
  EntryCycle cycle;
  cycle.commandKeyOnAir = CommandKeyWhileOnAir;
  return cycle;
}

void MainLoopCycle(Session& session, EntryCycle& cycle) {
  PrepareEntry(session, cycle);
  while (cycle.result == MainLoopResult::STAY) DispatchKey(session, cycle);
  if (cycle.result == MainLoopResult::LOG) {
    LogEntry(EntryLoggingOf(session), session.state.practice.score, cycle.caller);
    ShareNewContacts(session);
  }
}

void PrepareEntry(Session& session, EntryCycle& cycle) {
  auto& s = session.state;
  StartNextEntry(session, cycle);
  if (s.contest.loggingMode == LoggingMode::WRITELOG && s.entry.minuteText < "00")
    EndEntry(cycle, EditContactTime(session));
}

void DispatchKey(Session& session, EntryCycle& cycle) {
  auto& s = session.state;
  Keyboard& keys = session.platform.keyboard;
  if (s.contest.loggingMode != LoggingMode::WRITELOG) {
    s.keyer.stopRequested = false;
    if (s.contest.mode == Mode::CW) WorkOffPendingCommands(session, cycle);
    ReportLostKeyerLines(session.platform, session.state.keyer);
    if (cycle.result != MainLoopResult::STAY) return;
    // The practice station's turn; what was queued during its reply goes out
    // at once, and the station answers that in its next turn.
    while (!cycle.keyAfterMessage && s.contest.loggingMode == LoggingMode::CW_PLAY &&
           s.keyer.exchangeState != ExchangeState::IDLE) {
      PlaySimulatorTurn(session, cycle);
      if (s.keyer.pendingCommand == PendingCommand::NONE && !cycle.closing.message) break;
      if (s.contest.mode == Mode::CW) WorkOffPendingCommands(session, cycle);
      if (cycle.result != MainLoopResult::STAY) return;
    }
    // A key pressed while a message was on the air goes first.
    if (!cycle.keyAfterMessage) {
      std::optional<std::int64_t> broadcastDue;
      do {
        if (FollowRadio(session) || FollowStation(session)) {
          EndEntry(cycle, Reaction::REFRESH);
          return;
        }
        FollowCluster(session);
        broadcastDue = BroadcastRadio(session);
        ReportSilentSpeaker(session.platform, s.contest, s.display, s.practice);
        FollowKeyer(session);
        ClockTick(EntryClockOf(session));
      } while (!keys.WaitForKey(NextWake(session, broadcastDue)));
      session.platform.rig.OperatorActive();
    }
    s.keyer.stopRequested = false;
  } else {
    PlaceEntryCursor(session.crt, session.state.entry);
    // A paper log typed in follows the station too, between its keys; it
    // shows no clock, so only the station's news wakes the wait.
    while (InStation(session) && !keys.KeyPressed() &&
           !keys.WaitForKey(session.platform.clock.MonotonicMs() + 1000)) {
      if (FollowStation(session)) {
        EndEntry(cycle, Reaction::REFRESH);
        return;
      }
      PlaceEntryCursor(session.crt, session.state.entry);
    }
  }
  const key::PcKey k =
      cycle.keyAfterMessage ? *std::exchange(cycle.keyAfterMessage, {}) : ReadPcKey(keys);
  Apply(session, cycle, CommandKey(session, cycle, k));
  if (s.contest.loggingMode == LoggingMode::CW_PLAY &&
      s.keyer.exchangeState == ExchangeState::REPORT_SENT)
    PlaySimulatorTurn(session, cycle);
}

}  // namespace olm
