// The radio and the entry line: the band and the mode follow the radio as the
// band and mode keys would move them, and the band keys tune it.
#pragma once

#include <cstdint>
#include <optional>

#include "app/session.h"

namespace olm {

// Begins reading the radio of the "RIG =" line of Devices.txt, in OPERATING
// only: a paper log typed in and the practice keep to the keys.
void ConnectRadio(Session& session);
// Between keys: takes the radio's latest state, shows it and follows it;
// true when the band or the mode changed, which ends the entry cycle.
[[nodiscard]] bool FollowRadio(Session& session);
// When the main loop must look at the radio again though no reading wakes it:
// a call out that comes to count as not answering, the end of a tuning's time.
std::optional<std::int64_t> NextRadioLookMs(Session& session);
// After a band key: the radio goes to the band, to the frequency last read
// there, else to the start of the band's segment for the mode.
void TuneRadioToBand(Session& session);
// The radio asked to go to a frequency (and a mode, when it changes too);
// its readings of another band are taken as from before the tuning until it
// has had the time to get there.
void TuneRadio(Session& session, const RigTuning& tuning);

}  // namespace olm
