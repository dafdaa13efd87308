// The help window (Alt+H) in the right-hand column, paged with PgUp and PgDn.
#pragma once

#include "base/session.h"
#include "panes/right_column.h"

namespace olm {

// The help window, from helpPageOffset.
void ShowHelp(Session& session);
// Alt+H.
void ToggleHelp(Session& session, CheckPaneGeometry closed = kAfterHelp);
// PgDn (down) and PgUp with the help shown, through the page offsets 0, 16
// and lastOffset, or through middleOffset where a page is shorter.
void PageHelp(Session& session, bool down, int lastOffset = 32, int middleOffset = 16);

}  // namespace olm
