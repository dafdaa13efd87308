/*
 * Plays clusters from a list of timed steps, which Line and States append and TakeNews hands on
 * once the virtual clock has reached them. The index taken_ only moves forward, so each step is
 * given once.
 */
#include "tests/support/scripted_cluster.h"

#include <utility>

namespace olm::test {

ScriptedCluster& ScriptedCluster::Line(std::int64_t monotonicMs, std::string line,
                                       std::size_t from) {
  steps_.push_back({monotonicMs, ClusterText{from, std::move(line)}, {}});
  return *this;
}

ScriptedCluster& ScriptedCluster::States(std::int64_t monotonicMs,
                                         std::vector<ClusterState> states) {
  steps_.push_back({monotonicMs, std::nullopt, std::move(states)});
  return *this;
}

void ScriptedCluster::Connect(const std::vector<ClusterAddress>& clusters,
                              std::string_view ownCall) {
  connected = Connection{clusters, std::string(ownCall)};
}

ClusterNews ScriptedCluster::TakeNews() {
  ClusterNews news;
  // Stops at the first step not yet due: with steps at 100, 300 and 200, a clock at 250 gives only
  // the first.
  for (; taken_ < steps_.size() && steps_[taken_].at <= time_.MonotonicMs(); ++taken_) {
    Step& step = steps_[taken_];
    if (step.line) news.lines.push_back(*step.line);
    // When several state steps are due together, the last one replaces those before it.
    if (!step.states.empty()) news.states = step.states;
  }
  return news;
}

}  // namespace olm::test
