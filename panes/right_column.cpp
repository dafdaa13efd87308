/*
 * Switches the provinces pane on and off, keeping the flags in Display, the place of the
 * check-call pane and the screen in step with one another.
 */
#include "panes/right_column.h"

#include "panes/check_pane.h"
#include "refdata/provinces.h"
#include "screen/colours.h"
#include "screen/pane.h"

namespace olm {

void SetCheckPaneGeometry(Display& display, CheckPaneGeometry g) {
  display.checkPaneTop = static_cast<std::uint8_t>(g.top);
  display.checkPaneCapacity = static_cast<std::uint8_t>(g.capacity);
  display.checkPaneRows = static_cast<std::uint8_t>(g.rows);
}

void WriteHelpHint(Crt& crt) {
  OpenPane(crt, 55, 1, 80, 1, kBlack, kLightGrey);
  // The 12 characters end in column 25 of 26, so the cursor does not wrap in this one-row window.
  crt.GotoXY(14, 1);
  crt.Write("Alt+H = Help");
}

void ToggleProvincesPane(Crt& crt, Display& display, const CallCheck& check,
                         const ProvincesPane& pane, CheckPaneGeometry closed,
                         CheckPaneGeometry opened) {
  // Closing comes before the test for an Italian station, so an open pane can be closed whatever
  // the settings say.
  if (display.provincesShown) {
    display.provincesShown = false;
    SetCheckPaneGeometry(display, closed);
    ShowCheckPane(crt, display, check);
    return;
  }
  if (pane.contest.ownIsItalian) return;
  if (display.helpShown) {
    display.helpShown = false;
    WriteHelpHint(crt);
    OpenPane(crt, 55, 16, 80, 19, kBlue, kBlue);
  }
  display.provincesShown = true;
  display.helpShown = false;
  // The geometry must be set before ShowCheckPane, which learns of it through display alone.
  SetCheckPaneGeometry(display, opened);
  ShowProvincesWindow(crt, pane.contest.band, pane.score, pane.provinces);
  ShowCheckPane(crt, display, check);
}

}  // namespace olm
