#include "app/radio.h"

#include <optional>

#include "base/bands.h"
#include "panes/band_and_mode.h"
#include "panes/radio_pane.h"
#include "platform/device_map.h"

namespace olm {

namespace {

// How long after a tuning a reading of another band is taken as one from
// before it.
constexpr std::int64_t kTuningMs = 2000;

}  // namespace

void ConnectRadio(Logger& lg) {
  if (lg.state.loggingMode != LoggingMode::OPERATING) return;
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
  RadioState& r = lg.radio;
  std::int64_t now = lg.platform.clock.MonotonicMs();
  std::optional<RigStatus> status = rig.TakeStatus();
  if (!status) {
    // A tuning the radio did not follow: its unchanged state counts again.
    if (!r.tuningBand || now < r.tuningUntilMs || !r.heard) return false;
    status = r.status;
  }
  r.heard = true;
  r.status = *status;
  ShowRadio(lg);
  if (!status->answering) return false;
  std::optional<Band> band = BandOfKilohertz(r.Kilohertz());
  if (band) r.lastHertz[static_cast<std::size_t>(Number(*band))] = status->reading.hertz;
  if (r.tuningBand) {
    if (band != r.tuningBand && now < r.tuningUntilMs) return false;
    r.tuningBand.reset();
  }
  auto& s = lg.state;
  bool changed = false;
  std::optional<Mode> mode = LoggerMode(status->reading.mode);
  if (mode && *mode != s.mode && s.loggingMode != LoggingMode::CW_PLAY) {
    s.mode = *mode;
    ShowMode(lg);
    changed = true;
  }
  if (band && *band != s.band) {
    s.band = *band;
    ChangeBand(lg, Step::kNone);
    changed = true;
  }
  return changed;
}

void TuneRadioToBand(Logger& lg) {
  RigControl& rig = lg.platform.rig;
  if (!rig.Connected()) return;
  RadioState& r = lg.radio;
  auto& s = lg.state;
  long long hertz = r.lastHertz[static_cast<std::size_t>(Number(s.band))];
  if (hertz == 0) hertz = SegmentStartKilohertz(s.band, Number(s.mode)) * 1000;
  rig.Tune(hertz);
  r.tuningBand = s.band;
  r.tuningUntilMs = lg.platform.clock.MonotonicMs() + kTuningMs;
}

}  // namespace olm
