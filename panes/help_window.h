// The help window (Alt+H) in the right-hand column, paged with PgUp and PgDn.
#pragma once

#include "console/crt.h"
#include "panes/check_pane.h"
#include "panes/display.h"
#include "panes/right_column.h"

namespace olm {

// The help window, from helpPageOffset.
void ShowHelp(Crt& crt, const Display& display);
// Alt+H; the check-call pane takes the column back when the help closes.
void ToggleHelp(Crt& crt, Display& display, const CallCheck& check,
                CheckPaneGeometry closed = kAfterHelp);
// PgDn (down) and PgUp with the help shown, through the page offsets 0, 16
// and lastOffset, or through middleOffset where a page is shorter.
void PageHelp(Crt& crt, Display& display, bool down, int lastOffset = 32, int middleOffset = 16);

}  // namespace olm
