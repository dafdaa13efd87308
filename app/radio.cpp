/*
 * Keeps the logger's band and mode in step with the radio, in both directions. ConnectRadio starts
 * the link, FollowRadio carries each status into session.radio and the panes, and the tuning
 * functions send the radio elsewhere. Tuning leaves a target band and a deadline in session.radio,
 * which NextRadioLookMs turns into a wake-up time.
 */
#include "app/radio.h"

#include <optional>

#include "base/bands.h"
#include "panes/band_and_mode.h"
#include "panes/radio_pane.h"
#include "platform/device_map.h"

namespace olm {

void ConnectRadio(Session& session) {
  if (session.state.contest.loggingMode != LoggingMode::OPERATING) return;
  std::string line = ReadDeviceFile(session.platform.files).map.rig;
  if (line.empty()) return;
  RadioState& r = session.radio;
  r.named = true;
  if (std::optional<RigDescription> rig = ParseRigDescription(line)) {
    session.platform.rig.Connect(*rig);
  } else {
    // Nothing is connected here; marking the radio as heard gives the pane a status to show, with
    // the reason as its text.
    r.heard = true;
    r.status = {false, {}, "bad RIG line"};
  }
  ShowRadio(session.crt, session.state.display.scheme, session.radio);
}

bool FollowRadio(Session& session) {
  RigControl& rig = session.platform.rig;
  if (!rig.Connected()) return false;
  RadioChange change = FollowRadioState(session.radio, session.state.contest, rig.TakeStatus(),
                                        session.platform.clock.MonotonicMs());
  if (change.taken) ShowRadio(session.crt, session.state.display.scheme, session.radio);
  if (change.mode)
    ShowMode({session.crt, session.state.display, session.state.contest, session.state.keyer,
              session.score, session.provinces});
  if (change.band)
    ChangeBand({session.crt, session.state.display, session.state.contest, session.state.keyer,
                session.score, session.provinces},
               Step::kNone);
  return change.mode || change.band;
}

std::optional<std::int64_t> NextRadioLookMs(Session& session) {
  RigControl& rig = session.platform.rig;
  if (!rig.Connected()) return std::nullopt;
  std::optional<std::int64_t> next = rig.NextChangeMs();
  // When the tuning's time is up, the radio's unchanged state counts again.
  const RadioState& r = session.radio;
  // The earlier time wins: with a change due at 5000, a deadline of 4200 and the clock at 3000,
  // the result is 4200. A deadline already past is not offered, or the main loop would wake for it
  // again and again.
  if (r.tuningBand && r.heard && session.platform.clock.MonotonicMs() < r.tuningUntilMs &&
      (!next || r.tuningUntilMs < *next))
    next = r.tuningUntilMs;
  return next;
}

void TuneRadioToBand(Session& session) {
  const RadioState& r = session.radio;
  auto& s = session.state;
  long long hertz = r.lastHertz[static_cast<std::size_t>(Number(s.contest.band))];
  // Zero means that no frequency is remembered for this band. The segment table is in kilohertz,
  // so 14000 becomes 14000000 Hz.
  if (hertz == 0) hertz = SegmentStartKilohertz(s.contest.band, Number(s.contest.mode)) * 1000;
  TuneRadio(session, {hertz, std::nullopt});
}

void TuneRadio(Session& session, const RigTuning& tuning) {
  RigControl& rig = session.platform.rig;
  if (!rig.Connected()) return;
  RadioState& r = session.radio;
  rig.Tune(tuning);
  // Whole kilohertz are enough to find the band: 14025300 Hz gives 14025. Outside the known bands
  // this is empty, and NextRadioLookMs then has no deadline to watch.
  r.tuningBand = BandOfKilohertz(tuning.hertz / 1000);
  r.tuningUntilMs = session.platform.clock.MonotonicMs() + kTuningMs;
}

}  // namespace olm
