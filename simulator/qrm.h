// QRM on the practice band: now and then another station, near the
// frequency, runs its own CQ or works its own contacts over the exchange.
#pragma once

#include <optional>

#include "platform/random.h"
#include "simulator/new_caller.h"
#include "simulator/pileup.h"

namespace olm {

// A transmission of the other station in this turn, or none; only with QRM on.
std::optional<PileReply> QrmNowAndThen(const CallerSource& source, Random& random);

}  // namespace olm
