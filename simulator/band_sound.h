// The practice band's conditions as the speaker plays them, and the signal a
// caller has on that band.
#pragma once

#include <cstdint>

#include "base/band_conditions.h"
#include "base/simulated_caller.h"
#include "platform/band_signal.h"
#include "platform/random.h"

namespace olm {

// Off while every condition is: the callers are then bare tones, as ever.
// QRN raises the band-noise floor and adds its crashes.
BandSound BandSoundOf(const BandConditions& band, std::uint32_t seed);

// Where a caller sounds inside the passband, how strong it is and where it
// peaks in the fade period; drawn only on a band that is on, so that the
// plain practice draws what it always drew. Whether it flutters goes by its
// place among the stations drawn (`nth`, from 0), so that the share is exact.
void DrawBandSignal(SimulatedCaller& caller, const BandConditions& band, std::uint32_t nth,
                    Random& random);

// Where in the passband a caller sounds: within a spread of the listening
// pitch short of the band-pass's edges.
std::uint16_t DrawPitch(const BandConditions& band, Random& random);

}  // namespace olm
