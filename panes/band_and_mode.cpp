#include "panes/band_and_mode.h"

#include <string>

#include "base/bands.h"
#include "platform/pc_keys.h"
#include "refdata/provinces.h"
#include "screen/pane.h"
#include "panes/keyer_status.h"

namespace olm {

void ChangeBand(Logger& lg, int direction) {
  auto& s = lg.state;
  if (direction == 2) s.band = s.band >= kBandCount ? 1 : static_cast<std::uint8_t>(s.band + 1);
  if (direction == 1) s.band = s.band <= 1 ? kBandCount : static_cast<std::uint8_t>(s.band - 1);
  if (s.provincesShown) {
    ShowProvincesWindow(lg);
    lg.EntryColours();
  }
  lg.crt.Window(4, 21, 7, 21);
  lg.crt.Write(BandText(s.band));
  s.result = REFRESH;
}

void ShowMode(Logger& lg) {
  auto& s = lg.state;
  Crt& crt = lg.crt;
  crt.Window(8, 21, 11, 21);
  crt.Write(ModeText(s.mode));
  OpenPane(crt, 54, 21, 80, 22, lg.Scheme(0), lg.Scheme(7));
  crt.Window(1, 23, 80, 25);
  crt.ClrScr();
  if (s.mode == CW) {
    DrawKeyBar(crt, s.scheme, true);
    ShowSendingStyle(lg, s.keyer.sendingStyle);
    ShowKeyboardSenderLabel(lg, false);
    if (s.loggingMode != WRITELOG) ChangeSpeed(lg, 0);
  } else {
    s.halfBaud = false;
  }
  crt.TextBackground(lg.Scheme(2));
  s.result = REFRESH;
}


void StepMode(Logger& lg, int step) {
  int m = (lg.state.mode - 1 + step + 3) % 3 + 1;
  lg.state.mode = static_cast<Mode>(m);
  ShowMode(lg);
}

bool BandOrModeKey(Logger& lg, std::uint8_t scan, bool modeMayChange) {
  switch (scan) {
    case key::kAltV:
    case key::kAltF1:
      ChangeBand(lg, 1);
      return true;
    case key::kAltB:
    case key::kAltF2:
      ChangeBand(lg, 2);
      return true;
    case key::kAltM:
    case key::kCtrlF2:
      if (modeMayChange) StepMode(lg, +1);
      return true;
    case key::kCtrlF1:
      if (modeMayChange) StepMode(lg, -1);
      return true;
    default:
      return false;
  }
}

}  // namespace olm
