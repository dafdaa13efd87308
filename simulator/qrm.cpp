/*
 * Makes the interfering transmission of a turn. With QRM on, a one-in-three draw gets a fresh
 * station from NewCaller, moves it off the band's pitch and gives it a CQ, an exchange or a
 * closing text.
 */
#include "simulator/qrm.h"

#include <algorithm>
#include <string>

namespace olm {

namespace {

// One turn in three, somewhere from near the pitch to past the band's edge.
constexpr int kOneTurnIn = 3;
constexpr int kNearestHz = 120, kFarthestHz = 700;

}  // namespace

std::optional<PileReply> QrmNowAndThen(const CallerSource& source, Random& random) {
  if (!source.band.qrm || random.Next(kOneTurnIn) != 0) return std::nullopt;
  CallerSource drawn = source;
  // Cleared on a copy, so the source passed in keeps its typed call.
  drawn.typedCall = {};
  std::optional<SimulatedCaller> station = NewCaller(drawn, random);
  if (!station) return std::nullopt;
  const int offset = kNearestHz + random.Next(kFarthestHz - kNearestHz + 1);
  const int pitch = source.band.pitchHz + (random.Next(2) == 0 ? -offset : offset);
  // Pitch 600 less 700 gives -100, raised to 150; unclamped it would wrap in the unsigned cast.
  station->bandPitchHz = static_cast<std::uint16_t>(std::max(150, pitch));
  const std::string call = station->callerCall.Str();
  std::string text;
  switch (random.Next(3)) {
    case 0:
      text = "CQ TEST " + call + " " + call;
      break;
    case 1:
      text = "5NN " + station->callerSentNumber.Str() + " TU";
      break;
    default:
      text = "TU " + call + " TEST";
      break;
  }
  return PileReply{*station, text, 1000 * random.Next(1500)};
}

}  // namespace olm
