#include "panes/band_and_mode.h"

#include <string>

#include "base/bands.h"
#include "base/entry_line.h"
#include "panes/keyer_status.h"
#include "platform/pc_keys.h"
#include "refdata/provinces.h"
#include "screen/pane.h"

namespace olm {

void ChangeBand(Logger& lg, Step step) {
  auto& s = lg.state;
  if (step == Step::kUp) s.band = BandAbove(s.band);
  if (step == Step::kDown) s.band = BandBelow(s.band);
  if (s.provincesShown) {
    ShowProvincesWindow(lg);
    lg.EntryColours();
  }
  SelectEntryWindow(lg.crt, kBandWindow);
  lg.crt.Write(BandText(s.band));
}

void ShowMode(Logger& lg) {
  auto& s = lg.state;
  Crt& crt = lg.crt;
  SelectEntryWindow(crt, kModeWindow);
  crt.Write(ModeText(Number(s.mode)));
  OpenPane(crt, 54, 21, 80, 22, lg.state.scheme, kStatusColours);
  crt.Window(1, 23, 80, 25);
  crt.ClrScr();
  if (s.mode == Mode::CW) {
    DrawKeyBar(crt, s.scheme, true);
    ShowSendingStyle(lg, s.keyer.sendingStyle);
    ShowKeyboardSenderLabel(lg, false);
    if (s.loggingMode != LoggingMode::WRITELOG) ChangeSpeed(lg, Step::kNone);
  } else {
    s.halfBaud = false;
  }
  crt.TextBackground(lg.Scheme(SchemeEntry::kEntryBackground));
}

void StepMode(Logger& lg, Step step) {
  int m = (Number(lg.state.mode) - 1 + Number(step) + 3) % 3 + 1;
  lg.state.mode = FromNumber<Mode>(m);
  ShowMode(lg);
}

BandModeKey BandOrModeKey(Logger& lg, std::uint8_t scan, bool modeMayChange) {
  Step step = Step::kNone;
  switch (scan) {
    case key::kAltV:
    case key::kAltF1:
      ChangeBand(lg, Step::kDown);
      return BandModeKey::BAND_CHANGED;
    case key::kAltB:
    case key::kAltF2:
      ChangeBand(lg, Step::kUp);
      return BandModeKey::BAND_CHANGED;
    case key::kAltM:
    case key::kCtrlF2:
      step = Step::kUp;
      break;
    case key::kCtrlF1:
      step = Step::kDown;
      break;
    default:
      return BandModeKey::NONE;
  }
  if (!modeMayChange) return BandModeKey::MODE_KEPT;
  StepMode(lg, step);
  return BandModeKey::MODE_CHANGED;
}

}  // namespace olm
