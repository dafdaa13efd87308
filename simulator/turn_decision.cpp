#include "simulator/turn_decision.h"

#include "simulator/caller_reply.h"

namespace olm {

FixedText<18> DecideSimulatorTurn(ExchangeState& state, SimulatedCaller& caller,
                                  const CallerSource& source, std::string_view ownCall,
                                  Random& random) {
  if (caller.callerCall.Empty()) {
    if (!SomebodyAnswers(random)) return {};
    auto fresh = NewCaller(source, random);
    if (!fresh) return {};
    caller = *fresh;
  }
  CallerReply reply =
      ReplyOfCaller(state, random.Next(16), caller.callerCall, caller.callerSentNumber, ownCall);
  state = reply.state;
  if (reply.callerLeaves) caller.callerCall = "";
  return reply.text;
}

}  // namespace olm
