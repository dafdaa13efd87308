// The settings file OLM.ini: the set-up and operating preferences kept from
// one run to the next, four fixed-layout lines.
#pragma once

#include "base/contest_settings.h"
#include "base/counters.h"
#include "base/keyer_settings.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace olm {

inline constexpr const char* kSettingsFileName = "OLM.ini";

// Takes back every valid item of the file; a missing file is silent. Adds one
// to restoredItemCount for each of the own call, logging mode, keyer port,
// category and sent exchange found.
// The file holds the set-up, the sent exchange of the counters and the
// keyer's settings.
void ReadSettingsFile(Platform& platform, ContestSettings& contest, Counters& counters,
                      KeyerSettings& keyer);
// Rewrites the file whole from the current values; a failure is fatal.
void WriteSettingsFile(Files& files, const ContestSettings& contest, const Counters& counters,
                       const KeyerSettings& keyer);

}  // namespace olm
