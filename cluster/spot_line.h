// A line a cluster sent, read by its words: a spot ("DX de SPOTTER: FREQ
// DXCALL comment TIMEZ" at any width, a Reverse Beacon skimmer's, or the
// caret-separated CC11 form), else text for the cluster's window
// (announcements, talk, the node's answers).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/contest_settings.h"

namespace olm {

enum class SpotSource : std::uint8_t {
  kCluster,  // an operator spotted it
  kSkimmer,  // a skimmer decoded it ("SPOTTER-#")
};

// What the spot says the station is on: a mode of the contest, another one
// (FT8, PSK, ...), or nothing, when the segment of its frequency decides.
enum class SpotMode : std::uint8_t { kUnsaid, kCw, kSsb, kRtty, kOther };

struct Spot {
  std::string call;     // upper case, as a call sign is written
  std::string spotter;  // without a skimmer's "-#"
  long long hertz = 0;
  SpotMode mode = SpotMode::kUnsaid;
  SpotSource source = SpotSource::kCluster;
  // What the spotter wrote; a skimmer's speed and strength ("CQ 25 WPM 18 dB").
  std::string comment;
  std::string time;  // "1352": the spot's UTC hour and minute
  bool operator==(const Spot&) const = default;
};

struct ClusterLineRead {
  std::optional<Spot> spot;
  // A line that is no spot, for the cluster's text window; empty for a spot.
  std::string text;
};

ClusterLineRead ReadClusterLine(std::string_view line);

// The contest's mode of a spot: the one it says, else the one of the segment
// of its frequency on `band` (the band keys' segments); none for a mode the
// contest has not.
std::optional<Mode> ContestModeOf(const Spot& spot, Band band);

}  // namespace olm
