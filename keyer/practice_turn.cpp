#include "keyer/practice_turn.h"

#include "keyer/caller_player.h"
#include "simulator/turn_decision.h"

namespace olm {

void PlaySimulatorTurn(Logger& lg, EntryCycle& cycle) {
  auto& s = lg.state;
  const CallerSource source{s.callText.View(), lg.dupes, s.simSpeed};
  FixedText<18> reply = DecideSimulatorTurn(s.exchangeState, cycle.caller, source, s.ownCall.View(),
                                            lg.platform.random);
  if (reply.Empty()) return;
  const SimulatedCaller& caller = cycle.caller;
  CallerPlayer player(lg, cycle);
  player.Wait(s.pttDelayUnits);  // the turn-around
  s.pendingCommand = PendingCommand::NONE;
  for (char c : reply.View()) {
    if (s.stopRequested) break;
    if (c == ' ')
      player.Wait(2 * lg.speeds.unitDelay[caller.callerSpeedStep]);
    else if (c == '"' || (c >= '/' && c <= 'Z'))
      player.PlayCallerCharacter(c);
  }
  lg.platform.speaker.NoSound();
}

}  // namespace olm
