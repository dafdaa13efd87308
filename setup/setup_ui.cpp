/*
 * Key reading and screen writing shared by the set-up; Alt+X ends the program inside the key read,
 * after the screen is reset.
 */
#include "setup/setup_ui.h"

#include "platform/program_end.h"
#include "screen/pane.h"

namespace olm {

key::PcKey ReadSetupKey(Session& session) {
  Keyboard& keys = session.platform.keyboard;
  std::uint8_t code = keys.ReadKey();
  if (code != 0) return {false, code};
  std::uint8_t scan = keys.ReadKey();
  if (scan == key::kAltX) {
    ResetScreen(session.crt);
    EndProgram(0);
  }
  return {true, scan};
}

void WriteAt(Crt& crt, int x, int y, std::string_view text, int background, int foreground) {
  // Back to the whole screen, so x and y are not counted from an open pane.
  crt.Window(1, 1, Crt::kColumns, Crt::kRows);
  crt.TextBackground(background);
  crt.TextColor(foreground);
  crt.GotoXY(x, y);
  crt.Write(text);
}

}  // namespace olm
