/*
 * Changes the band or the mode in the shared ContestSettings and redraws what depends on it.
 * BandOrModeKey turns a scan code into a step, which goes to ChangeBand for the band or through
 * StepMode to ShowMode for the mode. The setting is changed before the drawing, since the panes
 * are drawn from it.
 */
#include "panes/band_and_mode.h"

#include <string>

#include "base/bands.h"
#include "base/entry_line.h"
#include "console/pc_keys.h"
#include "panes/keyer_status.h"
#include "refdata/provinces.h"
#include "screen/pane.h"

namespace olm {

void ChangeBand(const BandModePanes& p, Step step) {
  ContestSettings& contest = p.contest;
  // A step of kNone matches neither test, so the band stays and is only drawn again.
  if (step == Step::kUp) contest.band = BandAbove(contest.band);
  if (step == Step::kDown) contest.band = BandBelow(contest.band);
  if (p.display.provincesShown) {
    ShowProvincesWindow(p.crt, contest.band, p.score, p.provinces);
    UseColours(p.crt, p.display.scheme, kEntryColours);
  }
  SelectEntryWindow(p.crt, kBandWindow);
  p.crt.Write(BandText(contest.band));
}

void ShowMode(const BandModePanes& p) {
  const ContestSettings& contest = p.contest;
  const ColourScheme& scheme = p.display.scheme;
  Crt& crt = p.crt;
  SelectEntryWindow(crt, kModeWindow);
  crt.Write(ModeText(Number(contest.mode)));
  OpenPane(crt, 54, 21, 80, 22, scheme, kStatusColours);
  crt.Window(1, 23, 80, 25);
  crt.ClrScr();
  if (contest.mode == Mode::CW) {
    DrawKeyBar(crt, scheme, true);
    ShowSendingStyle(crt, scheme, p.keyer.settings.sendingStyle, p.keyer.runMode);
    ShowKeyboardSenderLabel(crt, scheme, false);
    if (contest.loggingMode != LoggingMode::WRITELOG)
      ChangeSpeed(crt, scheme, p.keyer.settings.speedStep, Step::kNone);
  } else {
    p.keyer.halfBaud = false;
  }
  crt.TextBackground(SchemeColour(scheme, SchemeEntry::kEntryBackground));
}

void StepMode(const BandModePanes& p, Step step) {
  // Adding 3 keeps the remainder from going negative: mode 1 with a step of -1 gives 0 - 1 + 3 = 2
  // and so mode 3, and mode 3 with +1 gives 6 % 3 = 0 and so mode 1.
  int m = (Number(p.contest.mode) - 1 + Number(step) + 3) % 3 + 1;
  p.contest.mode = FromNumber<Mode>(m);
  ShowMode(p);
}

BandModeKey BandOrModeKey(const BandModePanes& p, std::uint8_t scan, bool modeMayChange) {
  Step step = Step::kNone;
  switch (scan) {
    case key::kAltV:
    case key::kAltF1:
      ChangeBand(p, Step::kDown);
      return BandModeKey::BAND_CHANGED;
    case key::kAltB:
    case key::kAltF2:
      ChangeBand(p, Step::kUp);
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
  // The band keys have returned by now, so they work even where the mode may not change. MODE_KEPT
  // tells a refused mode key from a key that is not handled here.
  if (!modeMayChange) return BandModeKey::MODE_KEPT;
  StepMode(p, step);
  return BandModeKey::MODE_CHANGED;
}

}  // namespace olm
