#include "keyer/practice_turn.h"

#include "keyer/caller_player.h"
#include "simulator/turn_decision.h"

namespace olm {

void PlaySimulatorTurn(Logger& lg, EntryCycle& cycle) {
  auto& s = lg.state;
  const CallerSource source{s.entry.callText.View(), lg.dupes, s.practice.simSpeed};
  FixedText<18> reply = DecideSimulatorTurn(s.keyer.exchangeState, cycle.caller, source,
                                            s.contest.ownCall.View(), lg.platform.random);
  if (reply.Empty()) return;
  const SimulatedCaller& caller = cycle.caller;
  CallerPlayer player(lg, cycle);
  player.Wait(s.keyer.pttDelayUnits);  // the turn-around
  s.keyer.pendingCommand = PendingCommand::NONE;
  for (char c : reply.View()) {
    if (s.keyer.stopRequested) break;
    if (c == ' ')
      player.Wait(2 * lg.speeds.unitDelay[caller.callerSpeedStep]);
    else if (c == '"' || (c >= '/' && c <= 'Z'))
      player.PlayCallerCharacter(c);
  }
  lg.platform.speaker.NoSound();
}

}  // namespace olm
