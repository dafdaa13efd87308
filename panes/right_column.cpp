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

void WriteHelpHint(Session& session) {
  OpenPane(session.crt, 55, 1, 80, 1, kBlack, kLightGrey);
  session.crt.GotoXY(14, 1);
  session.crt.Write("Alt+H = Help");
}

void ToggleProvincesPane(Session& session, CheckPaneGeometry closed, CheckPaneGeometry opened) {
  auto& s = session.state;
  if (s.display.provincesShown) {
    s.display.provincesShown = false;
    SetCheckPaneGeometry(session.state.display, closed);
    ShowCheckPane(session);
    return;
  }
  if (s.contest.ownIsItalian) return;
  if (s.display.helpShown) {
    s.display.helpShown = false;
    WriteHelpHint(session);
    OpenPane(session.crt, 55, 16, 80, 19, kBlue, kBlue);
  }
  s.display.provincesShown = true;
  s.display.helpShown = false;
  SetCheckPaneGeometry(session.state.display, opened);
  ShowProvincesWindow(session.crt, session.state.contest.band, session.score, session.provinces);
  ShowCheckPane(session);
}

}  // namespace olm
