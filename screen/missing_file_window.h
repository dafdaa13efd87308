// The window a start-up loader shows when its reference file is missing: the
// lines in yellow on blue, the alert, then a key (Alt+X ends the program).
#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/platform.h"

namespace olm {

// The pane is cleared to black once a key other than Alt+X is read.
void ShowMissingFileWindow(Platform& platform, int x1, int y1, int x2, int y2,
                           std::initializer_list<std::string_view> lines);

}  // namespace olm
