// What passes between the clusters' thread and the main loop: the lines
// read, each cluster's state, the lines to send, and the end. The lines
// waiting are bounded: when the main loop does not take them for long (a
// window open), the oldest are dropped and counted.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/cluster_link.h"

namespace olm {

class ClusterMailbox {
 public:
  // Minutes of a busy skimmer feed, a few megabytes.
  static constexpr std::size_t kMostWaiting = 20000;

  // The clusters' thread. Each wakes the main loop when its news is the
  // first since the last take.
  void Post(std::size_t from, std::vector<std::string> lines, std::size_t cut);
  void PostState(std::size_t from, const ClusterState& state);
  std::vector<ClusterText> TakeSends();
  bool Stopped();

  // The main loop; neither side holds the lock longer than a copy.
  ClusterNews Take();
  void RequestSend(std::size_t to, std::string line);
  // Called under the mailbox's lock: it must be quick. An empty one takes it back.
  void WakeOnChange(std::function<void()> wake);
  void Stop();

 private:
  void Woken();  // under the lock

  std::mutex mutex_;
  std::deque<ClusterText> lines_;
  std::vector<ClusterState> states_;
  bool statesChanged_ = false;
  std::size_t cut_ = 0, dropped_ = 0;
  bool newsWaiting_ = false;
  std::vector<ClusterText> sends_;
  bool stopped_ = false;
  std::function<void()> wake_;
};

}  // namespace olm
