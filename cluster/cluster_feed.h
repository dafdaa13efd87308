// What the clusters brought, as the logger keeps it: the spots, the last
// lines of text for the cluster's window, each cluster's state, and how many
// lines were cut or lost on the way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "cluster/spot_book.h"
#include "platform/cluster_link.h"

namespace olm {

struct ClusterFeed {
  static constexpr std::size_t kTextsKept = 50;

  std::vector<ClusterAddress> clusters;  // as the CLUSTER lines named them
  std::vector<ClusterState> states;      // beside each
  std::vector<bool> skimmers;            // beside each: it sent skimmers' spots
  SpotBook spots;
  std::deque<std::string> texts;  // the latest last, kTextsKept at most
  std::size_t cut = 0, dropped = 0;
  std::int64_t agedAtMs = 0;  // when the spots were last aged out

  bool Named() const { return !clusters.empty(); }
};

// What a turn of taking the news changed.
struct FeedChange {
  bool spots = false, texts = false, states = false;
  bool loggedIn = false;  // a cluster came to be logged in
  bool Any() const { return spots || texts || states; }
};

// A line for the cluster's window, the oldest dropped past kTextsKept.
void KeepText(ClusterFeed& feed, std::string line);

// The news taken at `nowMs`: spots kept, the rest of the lines as text, the
// states; and the spots aged out, once a second at most.
FeedChange TakeClusterNews(ClusterFeed& feed, ClusterNews news, std::int64_t nowMs);

// The cluster a spot of the operator's goes to: the first logged in that is
// no skimmers' feed (those take no spots). None when there is none.
std::optional<std::size_t> SpotTaker(const ClusterFeed& feed);

}  // namespace olm
