/*
 * Plays the other station's side of a practice contact: a decision function picks the reply from
 * the exchange state, and a CallerPlayer makes it heard. A pileup and a single caller with the
 * band switched on both go through PlayOnTheBand; with the band off, the caller is keyed character
 * by character on the speaker. The paths share cycle.caller and the running count
 * practice.stationsDrawn. Each that plays waits out the turn-around first and then drops the
 * queued command.
 */
#include "app/practice_turn.h"
#include "app/session_parts.h"

#include <utility>
#include <vector>

#include "app/keys_while_sending.h"
#include "entry/entry_clock.h"
#include "keyer/band_signals.h"
#include "keyer/caller_player.h"
#include "keyer/command_queue.h"
#include "simulator/pileup.h"
#include "simulator/qrm.h"
#include "simulator/turn_decision.h"

namespace olm {

namespace {

// Every transmission of the turn handed to the band at once after the
// turn-around, with the QRM of the moment.
void PlayOnTheBand(Session& session, EntryCycle& cycle, CallerSource source,
                   std::vector<PileReply> replies) {
  auto& s = session.state;
  // The source was built before this turn's decision, so the count is taken afresh to include
  // stations drawn since.
  source.stationsBefore = s.practice.stationsDrawn;
  // An interfering station counts as drawn too, and its signal joins the replies as one more
  // entry.
  if (auto qrm = QrmNowAndThen(source, session.platform.random)) {
    ++s.practice.stationsDrawn;
    replies.push_back(*qrm);
  }
  CallerPlayer player(
      KeyingPartsOf(session.platform, session.morse, session.speeds, session.state.keyer),
      cycle.caller, KeysWhilePlaying(session, cycle),
      [&session] { ClockTick(EntryClockOf(session)); });
  player.Wait(s.keyer.pttDelayUnits);  // the turn-around
  // Placed after the wait so that a command queued during the turn-around goes too; one queued
  // while the signals play is not touched here.
  DropQueuedCommand(s.keyer);
  std::vector<KeyedSignal> signals;
  for (const PileReply& reply : replies)
    signals.push_back(CallerSignal(session.morse, session.speeds, s.practice.band, reply.station,
                                   reply.text, reply.startUs));
  player.PlayOnTheBand(signals);
}

void PlayPileupTurn(Session& session, EntryCycle& cycle, const CallerSource& source) {
  auto& s = session.state;
  PileTurn turn =
      DecidePileupTurn(s.keyer.exchangeState, cycle.caller, cycle.pile, s.entry.callText.View(),
                       source, s.contest.ownCall.View(), session.platform.random);
  s.practice.score.gaveUp += turn.gaveUp;
  s.practice.stationsDrawn += static_cast<std::uint32_t>(turn.joined);
  // Without replies there is no turn-around, no QRM and no dropped command.
  if (!turn.replies.empty()) PlayOnTheBand(session, cycle, source, std::move(turn.replies));
}

}  // namespace

void PlaySimulatorTurn(Session& session, EntryCycle& cycle) {
  auto& s = session.state;
  const CallerSource source{s.entry.callText.View(), session.dupes, s.practice.simSpeed,
                            s.practice.band, s.practice.stationsDrawn};
  if (s.practice.band.Pileup()) return PlayPileupTurn(session, cycle, source);
  // A call that is empty before the decision and filled after it marks a newly drawn caller. Only
  // that case raises the count, so a caller who answers several times counts once.
  const bool nobodyYet = cycle.caller.callerCall.Empty();
  FixedText<18> reply = DecideSimulatorTurn(s.keyer.exchangeState, cycle.caller, source,
                                            s.contest.ownCall.View(), session.platform.random);
  if (nobodyYet && !cycle.caller.callerCall.Empty()) ++s.practice.stationsDrawn;
  if (reply.Empty()) return;
  const SimulatedCaller& caller = cycle.caller;
  if (s.practice.band.On()) return PlayOnTheBand(session, cycle, source, {{caller, reply.Str()}});
  CallerPlayer player(
      KeyingPartsOf(session.platform, session.morse, session.speeds, session.state.keyer),
      cycle.caller, KeysWhilePlaying(session, cycle),
      [&session] { ClockTick(EntryClockOf(session)); });
  const std::uint16_t pttDelay = s.keyer.pttDelayUnits;
  // Read after the decision, which may just have drawn the caller whose speed step is used here.
  const std::uint16_t unitMs = session.speeds.unitDelay[caller.callerSpeedStep];
  player.Key([&](KeyingPlan& plan) {
    plan.Wait(pttDelay, false);  // the turn-around
    plan.Then([&s] { DropQueuedCommand(s.keyer); });
    for (char c : reply.View()) {
      // Checked before each character, so a stop takes effect between characters.
      if (plan.In().stop) break;
      if (c == ' ')
        plan.Wait(2 * unitMs, false);
      else if (KeyedAsMorse(c))
        player.PlayCallerCharacter(plan, c);
    }
  });
  // Reached after a stop as well as after the full reply, so no tone is left sounding.
  session.platform.speaker.NoSound();
}

}  // namespace olm
