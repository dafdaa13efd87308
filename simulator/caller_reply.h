// What a simulated station answers to the operator's last transmission, by
// the state of the exchange and a draw of 0..15.
#pragma once

#include <string_view>

#include "base/exchange_state.h"
#include "base/fixed_text.h"

namespace olm {

struct CallerReply {
  FixedText<18> text;  // a longer reply is cut; empty: the station stays silent
  ExchangeState state = ExchangeState::IDLE;  // the state afterwards
  bool callerLeaves = false;                  // the station has finished and goes
};

// The draw is 0..15; any other gets no reply.
CallerReply ReplyOfCaller(ExchangeState state, int draw, std::string_view callerCall,
                          std::string_view callerSentNumber, std::string_view ownCall);

}  // namespace olm
