#include "screen/missing_file_window.h"

#include "screen/colours.h"
#include "screen/pane.h"
#include "screen/sound.h"

namespace olm {

void ShowMissingFileWindow(Platform& platform, int x1, int y1, int x2, int y2,
                           std::initializer_list<std::string_view> lines) {
  Crt& crt = platform.crt;
  OpenPane(crt, x1, y1, x2, y2, kBlue, kYellow);
  bool first = true;
  for (std::string_view line : lines) {
    // The last line ends without a line end: one more would scroll a full pane.
    if (!first) crt.WriteLine();
    crt.Write(line);
    first = false;
  }
  PlayAlert(platform, true);
  OpenPane(crt, x1, y1, x2, y2, kBlack, kLightGrey);
}

}  // namespace olm
