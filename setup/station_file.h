// The station file Station.ini: what a submission names of the station that
// OLM.ini's fixed layout has no room for, one "NAME=value" line each. Today
// the power: "POWER=LOW". No other file changes for it, so the settings file
// and every log stay as the programs that read them expect.
#pragma once

#include <optional>

#include "base/power.h"
#include "platform/files.h"

namespace olm {

inline constexpr const char* kStationFileName = "Station.ini";

// The power the file holds, in any case; none for a missing file or an
// unknown value.
std::optional<Power> ReadStationFile(Files& files);
// Rewrites the file whole; a failure is fatal.
void WriteStationFile(Files& files, Power power);

}  // namespace olm
