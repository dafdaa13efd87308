// The right-hand column of the main screen, rows 1..20: the help window, the
// provinces pane and the check-call pane share it, and whichever opens or
// closes sets where the check-call pane stands.
#pragma once

#include "base/contest_settings.h"
#include "base/province_table.h"
#include "base/score_counters.h"
#include "console/crt.h"
#include "panes/check_pane.h"
#include "panes/display.h"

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
void WriteHelpHint(Crt& crt);
// What the provinces pane shows, named at the call: the provinces of the band
// in force, worked ones apart; an Italian station has no such pane.
struct ProvincesPane {
  const ContestSettings& contest;
  const ScoreCounters& score;
  const ProvinceTable& provinces;
};
// Alt+P; the time fields of WRITELOG give the pane other places.
void ToggleProvincesPane(Crt& crt, Display& display, const CallCheck& check,
                         const ProvincesPane& pane, CheckPaneGeometry closed = kFullColumn,
                         CheckPaneGeometry opened = kBesideProvinces);

}  // namespace olm
