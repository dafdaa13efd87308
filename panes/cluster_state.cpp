/*
 * Puts the cluster connections into words, one at a time for a line of its own or all together for
 * the top row. The summary goes from best to worst: all logged in, some, none but still trying,
 * and last the first cluster's problem.
 */
#include "panes/cluster_state.h"

#include <algorithm>

#include "base/text.h"
#include "screen/colours.h"
#include "screen/pane.h"

namespace olm {

namespace {

bool LoggedIn(const ClusterState& state) {
  return state.phase == ClusterPhase::kConnected;
}

// The top row's shorter words for why a cluster is not logged in.
std::string ShortProblem(const std::string& problem) {
  // "DX " leaves 9 of the slot's 12 columns, which "password?" just fills.
  if (problem == kClusterNoPassword) return "password?";
  if (problem == kClusterUnknownHost) return "bad host";
  return problem;
}

}  // namespace

std::string ClusterStateWords(const ClusterState& state, std::int64_t nowMs) {
  switch (state.phase) {
    case ClusterPhase::kConnecting:
      return "connecting";
    case ClusterPhase::kLoggingIn:
      return "logging in";
    case ClusterPhase::kConnected:
      return "ok";
    case ClusterPhase::kWaiting:
      break;
  }
  // Rounded up, so 15001 ms left reads 16 s and the last millisecond still 1 s; a retry time
  // already past gives 0.
  const std::int64_t seconds = std::max<std::int64_t>(0, (state.retryAtMs - nowMs + 999) / 1000);
  return state.problem + ", again in " + std::to_string(seconds) + " s";
}

void ShowClusters(Crt& crt, const ColourScheme& scheme, const ClusterFeed& feed) {
  if (!feed.Named()) return;
  const std::size_t named = feed.clusters.size();
  const auto up =
      static_cast<std::size_t>(std::count_if(feed.states.begin(), feed.states.end(), LoggedIn));
  const bool trying =
      std::any_of(feed.states.begin(), feed.states.end(),
                  [](const ClusterState& s) { return s.phase != ClusterPhase::kWaiting; });
  std::string text = "DX ";
  int colour = kYellow;
  if (up == named) {
    text += "ok";
    colour = kLightGreen;
  } else if (up > 0) {
    // Still yellow: one of two logged in reads "DX 1/2".
    text += std::to_string(up) + "/" + std::to_string(named);
  } else if (trying || feed.states.empty()) {
    text += "...";
  } else {
    text += ShortProblem(feed.states.front().problem);
    colour = kLightRed;
  }
  // One column more than written, so the last character does not scroll the row.
  crt.Window(kClusterStateColumn, 1, kClusterStateColumn + kClusterStateWidth, 1);
  crt.TextBackground(SchemeColour(scheme, SchemeEntry::kStatusBackground));
  crt.TextColor(colour);
  crt.GotoXY(1, 1);
  crt.Write(PadRight(text, kClusterStateWidth));
  UseColours(crt, scheme, kEntryColours);
}

}  // namespace olm
