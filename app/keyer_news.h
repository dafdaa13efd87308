// What a keyer of its own says between the keys: the paddle's sending on the
// top row in place of the contest's title, until the paddle has been quiet
// ten seconds; a keyer that stopped keying, or cannot do what it was asked
// (the radio's keyer its speed, its stop), told once.
#pragma once

#include <cstdint>
#include <optional>

#include "app/session.h"

namespace olm {

inline constexpr std::int64_t kPaddleShownMs = 10'000;

void FollowKeyer(Session& session);
// When the paddle's sending is to give the title back; none while nothing
// is shown.
std::optional<std::int64_t> NextKeyerLookMs(const Session& session);

}  // namespace olm
