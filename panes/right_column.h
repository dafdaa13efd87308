// The right-hand column of the main screen, rows 1..20: the help window, the
// provinces pane and the check-call pane share it, and whichever opens or
// closes sets where the check-call pane stands.
#pragma once

#include "base/session.h"

namespace olm {

// Where the check-call pane stands: first row, matches shown, rows per column.
struct CheckPaneGeometry {
  int top, capacity, rows;
};
inline constexpr CheckPaneGeometry kBesideProvinces{16, 14, 5};
inline constexpr CheckPaneGeometry kFullColumn{2, 56, 19};
inline constexpr CheckPaneGeometry kAfterHelp{2, 33, 17};

void SetCheckPaneGeometry(Display& display, CheckPaneGeometry g);
// The help hint on the top line, over the whole of the help window's header.
void WriteHelpHint(Session& session);
// Alt+P; the time fields of WRITELOG give the pane other places.
void ToggleProvincesPane(Session& session, CheckPaneGeometry closed = kFullColumn,
                         CheckPaneGeometry opened = kBesideProvinces);

}  // namespace olm
