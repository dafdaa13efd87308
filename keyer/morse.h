// The Morse table, the keyer port and the start-up speed check.
#pragma once

#include "base/contest_settings.h"
#include "base/keyer_state.h"
#include "base/keyer_tables.h"
#include "platform/platform.h"

namespace olm {

void BuildMorseTable(MorseTable& morse);
// Asks whether to measure the delay against the time of day, then sets the
// timing factor and every delay it scales: the units, the PTT delay and the
// AUTO-CQ pause.
void CheckCwSpeed(Platform& platform, CwPort port, KeyerState& keyer, SpeedTable& speeds);
// Opens the keyer port chosen at set-up with PTT and key up, and tells the
// operator which device keys the radio, or why none does.
void OpenKeyerPort(Platform& platform, ContestSettings& contest, KeyerState& keyer);

}  // namespace olm
