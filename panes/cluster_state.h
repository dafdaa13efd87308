// The clusters' state in words: on the top row, in place of the help hint
// while a cluster is named ("DX ok" in green while every cluster is logged
// in, "DX 1/2" or "DX ..." in yellow while some are not yet or no more, "DX
// no answer" in red while none is); and each cluster's line in the band map.
#pragma once

#include <cstdint>
#include <string>

#include "cluster/cluster_feed.h"
#include "console/crt.h"
#include "screen/colour_scheme.h"

namespace olm {

inline constexpr int kClusterStateColumn = 68;
inline constexpr int kClusterStateWidth = 12;  // columns 68..79 of row 1

// Nothing without a cluster named. Leaves the entry colours set.
void ShowClusters(Crt& crt, const ColourScheme& scheme, const ClusterFeed& feed);

// One cluster's state in a few words: "ok", "connecting", "logging in",
// "no answer, again in 16 s".
std::string ClusterStateWords(const ClusterState& state, std::int64_t nowMs);

}  // namespace olm
