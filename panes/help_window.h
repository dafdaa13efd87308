// The help window (Alt+H) in the right-hand column, paged with PgUp and PgDn.
#pragma once

#include "base/logger.h"
#include "panes/right_column.h"

namespace olm {

// The help window, from helpPageOffset.
void ShowHelp(Logger& lg);
// Alt+H.
void ToggleHelp(Logger& lg, CheckPaneGeometry closed = kAfterHelp);
// PgDn (down) and PgUp with the help shown, through the page offsets 0, 16
// and lastOffset, or through middleOffset where a page is shorter.
void PageHelp(Logger& lg, bool down, int lastOffset = 32, int middleOffset = 16);

}  // namespace olm
