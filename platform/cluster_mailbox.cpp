/*
 * Holds lines, states and commands between the threads that serve the clusters and the one that
 * takes the news, all under one mutex. Post and PostState put news in and Take empties it;
 * commands go the other way through RequestSend and TakeSends. Stop only sets a flag, which the
 * other side must ask for with Stopped.
 */
#include "platform/cluster_mailbox.h"

#include <iterator>
#include <utility>

namespace olm {

// Called with mutex_ held, and so is wake_, which must be brief and not call back into the
// mailbox. One wake serves all news until the next Take.
void ClusterMailbox::Woken() {
  if (std::exchange(newsWaiting_, true)) return;
  if (wake_) wake_();
}

void ClusterMailbox::Post(std::size_t from, std::vector<std::string> lines, std::size_t cut) {
  if (lines.empty() && cut == 0) return;
  std::lock_guard lock(mutex_);
  for (std::string& line : lines) lines_.push_back({from, std::move(line)});
  while (lines_.size() > kMostWaiting) {
    lines_.pop_front();
    ++dropped_;
  }
  cut_ += cut;
  Woken();
}

void ClusterMailbox::PostState(std::size_t from, const ClusterState& state) {
  std::lock_guard lock(mutex_);
  // A cluster's first state is news even when it equals the default.
  if (from >= states_.size())
    states_.resize(from + 1);
  else if (states_[from] == state)
    return;
  states_[from] = state;
  statesChanged_ = true;
  Woken();
}

std::vector<ClusterText> ClusterMailbox::TakeSends() {
  std::lock_guard lock(mutex_);
  return std::exchange(sends_, {});
}

bool ClusterMailbox::Stopped() {
  std::lock_guard lock(mutex_);
  return stopped_;
}

ClusterNews ClusterMailbox::Take() {
  ClusterNews news;
  std::deque<ClusterText> lines;
  {
    std::lock_guard lock(mutex_);
    // Reset under the same lock that empties the box, so anything posted afterwards wakes the
    // reader again.
    newsWaiting_ = false;
    lines.swap(lines_);
    if (std::exchange(statesChanged_, false)) news.states = states_;
    news.cut = std::exchange(cut_, 0);
    news.dropped = std::exchange(dropped_, 0);
  }
  // Done after the lock is released, so posting threads do not wait for it.
  news.lines.assign(std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
  return news;
}

void ClusterMailbox::RequestSend(std::size_t to, std::string line) {
  std::lock_guard lock(mutex_);
  sends_.push_back({to, std::move(line)});
}

void ClusterMailbox::WakeOnChange(std::function<void()> wake) {
  std::lock_guard lock(mutex_);
  wake_ = std::move(wake);
}

void ClusterMailbox::Stop() {
  std::lock_guard lock(mutex_);
  stopped_ = true;
}

}  // namespace olm
