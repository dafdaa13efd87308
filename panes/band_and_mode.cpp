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
  if (step == Step::kUp) s.contest.band = BandAbove(s.contest.band);
  if (step == Step::kDown) s.contest.band = BandBelow(s.contest.band);
  if (s.display.provincesShown) {
    ShowProvincesWindow(lg);
    lg.EntryColours();
  }
  SelectEntryWindow(lg.crt, kBandWindow);
  lg.crt.Write(BandText(s.contest.band));
}

void ShowMode(Logger& lg) {
  auto& s = lg.state;
  Crt& crt = lg.crt;
  SelectEntryWindow(crt, kModeWindow);
  crt.Write(ModeText(Number(s.contest.mode)));
  OpenPane(crt, 54, 21, 80, 22, lg.state.display.scheme, kStatusColours);
  crt.Window(1, 23, 80, 25);
  crt.ClrScr();
  if (s.contest.mode == Mode::CW) {
    DrawKeyBar(crt, s.display.scheme, true);
    ShowSendingStyle(lg, s.keyer.settings.sendingStyle);
    ShowKeyboardSenderLabel(lg, false);
    if (s.contest.loggingMode != LoggingMode::WRITELOG) ChangeSpeed(lg, Step::kNone);
  } else {
    s.keyer.halfBaud = false;
  }
  crt.TextBackground(lg.Scheme(SchemeEntry::kEntryBackground));
}

void StepMode(Logger& lg, Step step) {
  int m = (Number(lg.state.contest.mode) - 1 + Number(step) + 3) % 3 + 1;
  lg.state.contest.mode = FromNumber<Mode>(m);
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
