#include "simulator/turn_decision.h"

#include "simulator/caller_reply.h"

namespace olm {

namespace {

// Only a CQ, an exchange or the own call sent can bring a new station. A
// closing message after the station has left gets no answer: a station drawn
// then would also replace the call and exchange the mistakes check is about
// to compare the contact with.
bool BringsNewCaller(ExchangeState state) {
  return state == ExchangeState::CQ_SENT || state == ExchangeState::EXCHANGE_SENT ||
         state == ExchangeState::OWN_CALL_SENT;
}

}  // namespace

FixedText<18> DecideSimulatorTurn(ExchangeState& state, SimulatedCaller& caller,
                                  const CallerSource& source, std::string_view ownCall,
                                  Random& random) {
  if (caller.callerCall.Empty()) {
    if (!BringsNewCaller(state)) return {};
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
