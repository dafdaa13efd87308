// The notes window: one-line remarks appended to the notes file.
#pragma once

#include <string_view>

#include "base/contest_settings.h"
#include "platform/platform.h"
#include "screen/colour_scheme.h"

namespace olm {

// The note is written after the call typed, in the notes file of the log.
void NotesWindow(Platform& platform, const ColourScheme& scheme, const ContestSettings& contest,
                 std::string_view call);

}  // namespace olm
