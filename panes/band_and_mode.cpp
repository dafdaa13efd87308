#include "panes/band_and_mode.h"

#include <string>

#include "base/bands.h"
#include "base/entry_line.h"
#include "console/pc_keys.h"
#include "panes/keyer_status.h"
#include "refdata/provinces.h"
#include "screen/pane.h"

namespace olm {

void ChangeBand(Session& session, Step step) {
  auto& s = session.state;
  if (step == Step::kUp) s.contest.band = BandAbove(s.contest.band);
  if (step == Step::kDown) s.contest.band = BandBelow(s.contest.band);
  if (s.display.provincesShown) {
    ShowProvincesWindow(session.crt, session.state.contest.band, session.score, session.provinces);
    session.EntryColours();
  }
  SelectEntryWindow(session.crt, kBandWindow);
  session.crt.Write(BandText(s.contest.band));
}

void ShowMode(Session& session) {
  auto& s = session.state;
  Crt& crt = session.crt;
  SelectEntryWindow(crt, kModeWindow);
  crt.Write(ModeText(Number(s.contest.mode)));
  OpenPane(crt, 54, 21, 80, 22, session.state.display.scheme, kStatusColours);
  crt.Window(1, 23, 80, 25);
  crt.ClrScr();
  if (s.contest.mode == Mode::CW) {
    DrawKeyBar(crt, s.display.scheme, true);
    ShowSendingStyle(session, s.keyer.settings.sendingStyle);
    ShowKeyboardSenderLabel(session, false);
    if (s.contest.loggingMode != LoggingMode::WRITELOG) ChangeSpeed(session, Step::kNone);
  } else {
    s.keyer.halfBaud = false;
  }
  crt.TextBackground(session.Scheme(SchemeEntry::kEntryBackground));
}

void StepMode(Session& session, Step step) {
  int m = (Number(session.state.contest.mode) - 1 + Number(step) + 3) % 3 + 1;
  session.state.contest.mode = FromNumber<Mode>(m);
  ShowMode(session);
}

BandModeKey BandOrModeKey(Session& session, std::uint8_t scan, bool modeMayChange) {
  Step step = Step::kNone;
  switch (scan) {
    case key::kAltV:
    case key::kAltF1:
      ChangeBand(session, Step::kDown);
      return BandModeKey::BAND_CHANGED;
    case key::kAltB:
    case key::kAltF2:
      ChangeBand(session, Step::kUp);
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
  StepMode(session, step);
  return BandModeKey::MODE_CHANGED;
}

}  // namespace olm
