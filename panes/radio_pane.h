// The top row, left of the contest's title: the radio's frequency and mode in
// green while it is read, why not in red while it is not; in practice, in red,
// that the callers cannot be heard.
#pragma once

#include "base/radio_state.h"
#include "console/crt.h"
#include "screen/colour_scheme.h"

namespace olm {

inline constexpr int kRadioPaneWidth = 17;  // columns 1..17 of row 1

// Nothing without a radio named. Leaves the entry colours set.
void ShowRadio(Crt& crt, const ColourScheme& scheme, const RadioState& r);
// Nothing until the operator has been told that the speaker is silent.
void ShowSilentSpeaker(Crt& crt, const ColourScheme& scheme, bool told);

}  // namespace olm
