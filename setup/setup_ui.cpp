/*
 * Writes coloured text at absolute screen positions, leaving the full-screen window and those
 * colours set afterwards.
 */
#include "setup/setup_ui.h"

namespace olm {

void WriteAt(Crt& crt, int x, int y, std::string_view text, int background, int foreground) {
  crt.Window(1, 1, Crt::kColumns, Crt::kRows);
  crt.TextBackground(background);
  crt.TextColor(foreground);
  crt.GotoXY(x, y);
  crt.Write(text);
}

}  // namespace olm
