// The set-up: the settings file read, and the set-up screens in their order
// with the moves back, the call's log header read on the way.
#pragma once

#include "base/contest_settings.h"
#include "base/counters.h"
#include "base/dxcc_table.h"
#include "base/keyer_settings.h"
#include "platform/platform.h"

namespace olm {

void RunSetup(Platform& platform, const DxccTable& dxcc, ContestSettings& contest,
              Counters& counters, KeyerSettings& keyerSettings);

}  // namespace olm
