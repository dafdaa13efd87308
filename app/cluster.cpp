/*
 * Ties the session to its DX clusters in two stages: one connection, then a poll that takes
 * whatever has arrived since the last one. News goes into session.cluster first and is shown or
 * acted on from there, so the feed's clusters and spot book must be set up before the link is
 * opened.
 */
#include "app/cluster.h"

#include "app/session_parts.h"
#include "log/rewrite_log.h"
#include "panes/cluster_state.h"
#include "panes/recent_contacts.h"
#include "platform/device_map.h"

namespace olm {

void ConnectClusters(Session& session) {
  if (session.state.contest.loggingMode != LoggingMode::OPERATING) return;
  DeviceMap devices = ReadDeviceFile(session.platform.files).map;
  if (devices.clusters.empty()) return;
  ClusterFeed& feed = session.cluster;
  feed.clusters = devices.clusters;
  // The minutes are widened to 64 bits before they are multiplied; 30 minutes become 1,800,000 ms.
  feed.spots = SpotBook(static_cast<std::int64_t>(devices.spotAgeMinutes) * 60 * 1000);
  session.platform.cluster.Connect(feed.clusters, session.state.contest.ownCall.View());
  ShowClusterState(session);
}

namespace {

// The first cluster logged in makes the contest an assisted one: the log's
// header says so from now on, and so does the submission.
void MarkAssisted(Session& session) {
  ContestSettings& contest = session.state.contest;
  // Later logins end here, so the log is rewritten once, with the flag already set.
  if (contest.assisted) return;
  contest.assisted = true;
  RewriteLog(LogCorrectionOf(session));
  ShowRecentContacts(session.crt, session.state.display.scheme, session.qsos);
  session.EntryColours();
}

}  // namespace

bool FollowCluster(Session& session) {
  ClusterLink& link = session.platform.cluster;
  if (!link.Connected()) return false;
  const FeedChange change =
      TakeClusterNews(session.cluster, link.TakeNews(), session.platform.clock.MonotonicMs());
  if (change.states) ShowClusterState(session);
  if (change.loggedIn) MarkAssisted(session);
  return change.Any();
}

void ShowClusterState(Session& session) {
  ShowClusters(session.crt, session.state.display.scheme, session.cluster);
}

}  // namespace olm
