// The band map window over the left of the main screen (columns 2..53, rows
// 2..20): the spots of the band by frequency, each in the colour of what
// working it would bring with a mark beside it ('*' a new multiplier, 'D' a
// dupe), its mode, age and skimmers; the radio's own frequency among them; the
// highlight; the cluster's last lines of text and each cluster's state, with
// how many lines were cut short or lost.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "cluster/band_map_list.h"
#include "cluster/cluster_feed.h"
#include "console/crt.h"
#include "screen/colour_scheme.h"

namespace olm {

inline constexpr std::size_t kBandMapRowsShown = 11;

struct BandMapShown {
  Band band;
  const std::vector<BandMapRow>& rows;
  std::size_t first;  // the first row shown
  // What working each row shown would bring, from `first` on.
  const std::vector<SpotWorth>& worth;
  std::optional<std::size_t> highlighted;
  const ClusterFeed& feed;
  std::int64_t nowMs;
};

void ShowBandMap(Crt& crt, const ColourScheme& scheme, const BandMapShown& map);

// "14025.3": a frequency as the map and a spot sent write it, in kHz.
std::string SpotKilohertz(long long hertz);

}  // namespace olm
