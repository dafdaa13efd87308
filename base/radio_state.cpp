/*
 * Carries a rig status into the contest's band and mode, holding both back while a requested
 * tuning is under way.
 */
#include "base/radio_state.h"

#include "base/band_edges.h"

namespace olm {

RadioChange FollowRadioState(RadioState& r, ContestSettings& contest,
                             std::optional<RigStatus> status, std::int64_t nowMs) {
  if (!status) {
    // A tuning the radio did not follow: its unchanged state counts again.
    if (!r.tuningBand || nowMs < r.tuningUntilMs || !r.heard) return {};
    status = r.status;
  }
  r.heard = true;
  r.status = *status;
  RadioChange change{.taken = true};
  if (!status->answering) return change;
  // Kilohertz() reads r.status, so the new status must be stored before this; 13999600 Hz rounds
  // to 14000 kHz.
  std::optional<Band> band = BandOfKilohertz(r.Kilohertz());
  if (band) r.lastHertz[static_cast<std::size_t>(Number(*band))] = status->reading.hertz;
  if (r.tuningBand) {
    // A frequency on no band also counts as not yet arrived, and the mode waits along with the
    // band.
    if (band != r.tuningBand && nowMs < r.tuningUntilMs) return change;
    r.tuningBand.reset();
  }
  std::optional<Mode> mode = LoggerMode(status->reading.mode);
  if (mode && *mode != contest.mode && contest.loggingMode != LoggingMode::CW_PLAY) {
    contest.mode = *mode;
    change.mode = true;
  }
  if (band && *band != contest.band) {
    contest.band = *band;
    change.band = true;
  }
  return change;
}

}  // namespace olm
