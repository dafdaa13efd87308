#include "panes/right_column.h"

#include "panes/check_pane.h"
#include "refdata/provinces.h"
#include "screen/colours.h"
#include "screen/pane.h"

namespace olm {

void SetCheckPaneGeometry(Logger& lg, CheckPaneGeometry g) {
  lg.state.display.checkPaneTop = static_cast<std::uint8_t>(g.top);
  lg.state.display.checkPaneCapacity = static_cast<std::uint8_t>(g.capacity);
  lg.state.display.checkPaneRows = static_cast<std::uint8_t>(g.rows);
}

void WriteHelpHint(Logger& lg) {
  OpenPane(lg.crt, 55, 1, 80, 1, kBlack, kLightGrey);
  lg.crt.GotoXY(14, 1);
  lg.crt.Write("Alt+H = Help");
}

void ToggleProvincesPane(Logger& lg, CheckPaneGeometry closed, CheckPaneGeometry opened) {
  auto& s = lg.state;
  if (s.display.provincesShown) {
    s.display.provincesShown = false;
    SetCheckPaneGeometry(lg, closed);
    ShowCheckPane(lg);
    return;
  }
  if (s.contest.ownIsItalian) return;
  if (s.display.helpShown) {
    s.display.helpShown = false;
    WriteHelpHint(lg);
    OpenPane(lg.crt, 55, 16, 80, 19, kBlue, kBlue);
  }
  s.display.provincesShown = true;
  s.display.helpShown = false;
  SetCheckPaneGeometry(lg, opened);
  ShowProvincesWindow(lg);
  ShowCheckPane(lg);
}

}  // namespace olm
