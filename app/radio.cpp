#include "app/radio.h"

#include <optional>

#include "base/bands.h"
#include "panes/band_and_mode.h"
#include "panes/radio_pane.h"
#include "platform/device_map.h"

namespace olm {

void ConnectRadio(Logger& lg) {
  if (lg.state.contest.loggingMode != LoggingMode::OPERATING) return;
  std::string line = ReadDeviceFile(lg.platform.files).map.rig;
  if (line.empty()) return;
  RadioState& r = lg.radio;
  r.named = true;
  if (std::optional<RigDescription> rig = ParseRigDescription(line)) {
    lg.platform.rig.Connect(*rig);
  } else {
    r.heard = true;
    r.status = {false, {}, "bad RIG line"};
  }
  ShowRadio(lg);
}

bool FollowRadio(Logger& lg) {
  RigControl& rig = lg.platform.rig;
  if (!rig.Connected()) return false;
  RadioChange change =
      FollowRadioState(lg.radio, lg.state, rig.TakeStatus(), lg.platform.clock.MonotonicMs());
  if (change.taken) ShowRadio(lg);
  if (change.mode) ShowMode(lg);
  if (change.band) ChangeBand(lg, Step::kNone);
  return change.mode || change.band;
}

void TuneRadioToBand(Logger& lg) {
  RigControl& rig = lg.platform.rig;
  if (!rig.Connected()) return;
  RadioState& r = lg.radio;
  auto& s = lg.state;
  long long hertz = r.lastHertz[static_cast<std::size_t>(Number(s.contest.band))];
  if (hertz == 0) hertz = SegmentStartKilohertz(s.contest.band, Number(s.contest.mode)) * 1000;
  rig.Tune(hertz);
  r.tuningBand = s.contest.band;
  r.tuningUntilMs = lg.platform.clock.MonotonicMs() + kTuningMs;
}

}  // namespace olm
