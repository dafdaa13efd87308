/*
 * Lets the simulated side answer in practice. A decision function picks the reply from the
 * exchange state, the caller and the typed call; an empty reply ends the turn without a sound.
 * Otherwise a CallerPlayer waits the turn-around and plays, either as signals mixed on the band or
 * character by character on the speaker.
 */
#include "keyer/practice_turn.h"

#include "keyer/band_signals.h"
#include "keyer/caller_player.h"
#include "keyer/keys_while_sending.h"
#include "simulator/pileup.h"
#include "simulator/qrm.h"
#include "simulator/turn_decision.h"

namespace olm {

namespace {

// The pile-up's turn: every caller it brings on the band at once.
void PlayPileupTurn(Session& session, EntryCycle& cycle, const CallerSource& source) {
  auto& s = session.state;
  PileTurn turn =
      DecidePileupTurn(s.keyer.exchangeState, cycle.caller, cycle.pile, s.entry.callText.View(),
                       source, s.contest.ownCall.View(), session.platform.random);
  // Counted before the early return, as callers may give up in a turn that brings no reply.
  s.practice.score.gaveUp += turn.gaveUp;
  if (turn.replies.empty()) return;
  // Interference joins only a turn that has a reply; alone it would not be played.
  if (auto qrm = QrmNowAndThen(source, session.platform.random)) turn.replies.push_back(*qrm);
  CallerPlayer player(session, cycle, KeysWhilePlaying(session, cycle));
  player.Wait(s.keyer.pttDelayUnits);  // the turn-around
  // Whatever was pending up to the end of the turn-around is dropped here, so a command found
  // after the playing was queued during it.
  s.keyer.pendingCommand = PendingCommand::NONE;
  std::vector<KeyedSignal> signals;
  for (const PileReply& reply : turn.replies)
    signals.push_back(CallerSignal(session, reply.station, reply.text, reply.startUs));
  player.PlayOnTheBand(signals);
}

}  // namespace

void PlaySimulatorTurn(Session& session, EntryCycle& cycle) {
  auto& s = session.state;
  const CallerSource source{s.entry.callText.View(), session.dupes, s.practice.simSpeed,
                            s.practice.band};
  if (s.practice.band.Pileup()) return PlayPileupTurn(session, cycle, source);
  FixedText<18> reply = DecideSimulatorTurn(s.keyer.exchangeState, cycle.caller, source,
                                            s.contest.ownCall.View(), session.platform.random);
  if (reply.Empty()) return;
  const SimulatedCaller& caller = cycle.caller;
  CallerPlayer player(session, cycle, KeysWhilePlaying(session, cycle));
  player.Wait(s.keyer.pttDelayUnits);  // the turn-around
  s.keyer.pendingCommand = PendingCommand::NONE;
  if (s.practice.band.On()) {
    std::vector<KeyedSignal> signals{CallerSignal(session, caller, reply.View())};
    if (auto qrm = QrmNowAndThen(source, session.platform.random))
      signals.push_back(CallerSignal(session, qrm->station, qrm->text, qrm->startUs));
    player.PlayOnTheBand(signals);
    return;
  }
  for (char c : reply.View()) {
    // Looked at before each character, so a stop takes effect between characters.
    if (s.keyer.stopRequested) break;
    // A blank lasts two units at the caller's own speed step; a character that is neither blank
    // nor keyed as Morse is passed over without a pause.
    if (c == ' ')
      player.Wait(2 * session.speeds.unitDelay[caller.callerSpeedStep]);
    else if (KeyedAsMorse(c))
      player.PlayCallerCharacter(c);
  }
  session.platform.speaker.NoSound();
}

}  // namespace olm
