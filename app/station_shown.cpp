/*
 * Each test narrows the one before, and the top row is drawn from both, so a computer outside a
 * station leaves it untouched.
 */
#include "app/station_shown.h"

#include <optional>

#include "panes/station_pane.h"
#include "station/station_serials.h"

namespace olm {

bool InStation(const Session& session) {
  return session.network.Networked() && session.state.contest.loggingMode != LoggingMode::CW_PLAY;
}

bool SendsStationSerials(const Session& session) {
  return InStation(session) && session.state.contest.loggingMode == LoggingMode::OPERATING &&
         !session.state.contest.ownIsItalian;
}

void ShowStationState(Session& session) {
  if (!InStation(session)) return;
  const int next = session.state.counters.sentNumber;
  const bool serials = SendsStationSerials(session);
  // blockSerial holds the next number only when that number is from a block; with serials off it
  // is empty and ownSerial is false.
  ShowStation(
      session.crt, session.state.display.scheme,
      {.link = session.link,
       .positions = session.station.positions.size(),
       .unsent = session.station.unsent.size(),
       .blockSerial =
           serials && FromABlock(session.serials, next) ? std::optional<int>(next) : std::nullopt,
       .ownSerial = serials && !session.serials.offered});
}

}  // namespace olm
