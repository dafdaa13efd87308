#include "app/cluster.h"

#include "panes/cluster_state.h"
#include "platform/device_map.h"

namespace olm {

void ConnectClusters(Session& session) {
  if (session.state.contest.loggingMode != LoggingMode::OPERATING) return;
  DeviceMap devices = ReadDeviceFile(session.platform.files).map;
  if (devices.clusters.empty()) return;
  ClusterFeed& feed = session.cluster;
  feed.clusters = devices.clusters;
  feed.spots = SpotBook(static_cast<std::int64_t>(devices.spotAgeMinutes) * 60 * 1000);
  session.platform.cluster.Connect(feed.clusters, session.state.contest.ownCall.View());
  ShowClusterState(session);
}

bool FollowCluster(Session& session) {
  ClusterLink& link = session.platform.cluster;
  if (!link.Connected()) return false;
  const FeedChange change =
      TakeClusterNews(session.cluster, link.TakeNews(), session.platform.clock.MonotonicMs());
  if (change.states) ShowClusterState(session);
  return change.Any();
}

void ShowClusterState(Session& session) {
  ShowClusters(session.crt, session.state.display.scheme, session.cluster);
}

}  // namespace olm
