// The settings file OLM.ini: the set-up and operating preferences kept from
// one run to the next, four fixed-layout lines.
#pragma once

#include "base/session.h"

namespace olm {

inline constexpr const char* kSettingsFileName = "OLM.ini";

// Takes back every valid item of the file; a missing file is silent. Adds one
// to restoredItemCount for each of the own call, logging mode, keyer port,
// category and sent exchange found.
void ReadSettingsFile(Session& session);
// Rewrites the file whole from the current values; a failure is fatal.
void WriteSettingsFile(Session& session);

}  // namespace olm
