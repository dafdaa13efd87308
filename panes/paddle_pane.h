// The top row in place of the contest's title: what the operator's paddle
// sends through a keyer of its own, in yellow, its last characters; the
// title comes back once the paddle has been quiet a while.
#pragma once

#include <string_view>

#include "console/crt.h"
#include "screen/colour_scheme.h"

namespace olm {

inline constexpr int kPaddlePaneColumn = 19;
inline constexpr int kPaddlePaneWidth = 28;  // columns 19..46 of row 1, the title's

// `sent` empty draws the title back. Leaves the entry colours set.
void ShowPaddle(Crt& crt, const ColourScheme& scheme, std::string_view sent,
                std::string_view title);

}  // namespace olm
