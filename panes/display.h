// What the main screen shows and where: the panes' own record, which no floor
// below the panes reads.
#pragma once

#include <cstdint>

#include "screen/colour_scheme.h"

namespace olm {

// What the main screen shows and where: the colours, the windows open, the
// check pane's place and the clock last drawn.
struct Display {
  std::uint8_t colourSchemeNumber = 1;
  ColourScheme scheme = PresetScheme(1);
  bool helpShown = false;
  std::uint8_t helpPageOffset = 0;  // 0, 16 or 32
  bool provincesShown = true;
  bool neededMultShown = true;
  std::uint8_t checkPaneTop = 16, checkPaneCapacity = 14, checkPaneRows = 5;
  bool clockRedraw = true;
  std::uint16_t lastShownHour = 73, lastShownMinute = 73, lastShownSecond = 73;
};

}  // namespace olm
