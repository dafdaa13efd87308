/*
 * Sorts the clusters' news into the feed: lines that read as spots go to the spot book, others to
 * the text window, and the new states replace the old. The flags returned tell the caller what to
 * redraw.
 */
#include "cluster/cluster_feed.h"

#include <utility>

#include "cluster/spot_line.h"

namespace olm {

namespace {

constexpr std::int64_t kAgeEveryMs = 1000;

bool LoggedIn(const ClusterState& state) {
  return state.phase == ClusterPhase::kConnected;
}

}  // namespace

void KeepText(ClusterFeed& feed, std::string line) {
  feed.texts.push_back(std::move(line));
  if (feed.texts.size() > ClusterFeed::kTextsKept) feed.texts.pop_front();
}

FeedChange TakeClusterNews(ClusterFeed& feed, ClusterNews news, std::int64_t nowMs) {
  FeedChange change;
  // A flag for each cluster must exist before the lines are read; once set, it stays set.
  feed.skimmers.resize(feed.clusters.size());
  for (ClusterText& line : news.lines) {
    ClusterLineRead read = ReadClusterLine(line.line);
    if (read.spot) {
      // The call stands left of ||, so the spot is taken even when the flag is already true.
      change.spots = feed.spots.Take(*read.spot, nowMs) || change.spots;
      if (read.spot->source == SpotSource::kSkimmer && line.from < feed.skimmers.size())
        feed.skimmers[line.from] = true;
      continue;
    }
    KeepText(feed, std::move(read.text));
    change.texts = true;
  }
  if (!news.states.empty()) {
    // Compared before the old states are replaced; a cluster with no earlier state counts as not
    // logged in.
    for (std::size_t i = 0; i < news.states.size(); ++i)
      if (LoggedIn(news.states[i]) && (i >= feed.states.size() || !LoggedIn(feed.states[i])))
        change.loggedIn = true;
    feed.states = std::move(news.states);
    change.states = true;
  }
  feed.cut += news.cut;
  feed.dropped += news.dropped;
  if (nowMs - feed.agedAtMs >= kAgeEveryMs) {
    feed.agedAtMs = nowMs;
    change.spots = feed.spots.AgeOut(nowMs) || change.spots;
  }
  return change;
}

std::optional<std::size_t> SpotTaker(const ClusterFeed& feed) {
  for (std::size_t i = 0; i < feed.states.size(); ++i)
    if (LoggedIn(feed.states[i]) && !(i < feed.skimmers.size() && feed.skimmers[i])) return i;
  return std::nullopt;
}

}  // namespace olm
