/*
 * Two sides trade work and results here under one mutex. The main loop queues records and requests
 * and signals the condition variable; the link's thread sleeps in WaitForWork, takes what is ready
 * and posts answers, which gather as news until TakeNews empties them. Library callbacks enter
 * through LinkLost, Report and Offer. A change that may add news reads NewsWaits beforehand and
 * calls Announce only if nothing waited, so the wake callback marks the step from no news to some.
 */
#include "platform/station_mailbox.h"

namespace olm {

bool StationMailbox::NewsWaits() const {
  return !news_.Empty() || stateTaken_ != state_;
}

// The callback runs with mutex_ held, and std::mutex is not recursive: a callback that calls a
// public method of this mailbox would block on itself.
void StationMailbox::Announce() {
  if (wake_ && NewsWaits()) wake_();
}

void StationMailbox::SetState(bool connected, const std::string& problem) {
  const bool waited = NewsWaits();
  state_.connected = connected;
  state_.problem = connected ? std::string() : problem;
  if (!connected) RefuseOpenRequests();
  if (!waited) Announce();
}

// Counts only requests still queued. One already taken by TakeSerialRequests or TakeBlockRequests
// has to be answered by its taker.
void StationMailbox::RefuseOpenRequests() {
  news_.serialsRefused += std::exchange(serialRequests_, 0);
  news_.blocksRefused += static_cast<int>(blockRequests_.size());
  blockRequests_.clear();
}

void StationMailbox::Publish(const StationRecord& record) {
  {
    std::lock_guard lock(mutex_);
    const bool waited = NewsWaits();
    unsent_.push_back(record);
    state_.unsent = unsent_.size();
    if (!waited) Announce();
  }
  work_.notify_one();
}

void StationMailbox::Kept(std::uint64_t sequence) {
  {
    std::lock_guard lock(mutex_);
    // Progress only moves forward: after 9, a late 7 changes nothing and wakes nobody.
    if (sequence <= kept_) return;
    kept_ = sequence;
  }
  work_.notify_one();
}

void StationMailbox::RequestSerial() {
  {
    std::lock_guard lock(mutex_);
    const bool waited = NewsWaits();
    if (!state_.connected) {
      ++news_.serialsRefused;
      if (!waited) Announce();
      return;
    }
    ++serialRequests_;
  }
  work_.notify_one();
}

void StationMailbox::ReserveBlock(int size) {
  {
    std::lock_guard lock(mutex_);
    const bool waited = NewsWaits();
    if (!state_.connected || size < 1) {
      ++news_.blocksRefused;
      if (!waited) Announce();
      return;
    }
    blockRequests_.push_back(size);
  }
  work_.notify_one();
}

StationNews StationMailbox::TakeNews() {
  std::lock_guard lock(mutex_);
  StationNews news = std::exchange(news_, {});
  // The state goes along only if it differs from the copy last taken. Updating that copy makes
  // NewsWaits false again, so the next change can wake the main loop.
  if (stateTaken_ != state_) news.state = stateTaken_ = state_;
  return news;
}

void StationMailbox::WakeOnChange(std::function<void()> wake) {
  // Announce calls wake_ under this same mutex, so locking here waits out a call in progress
  // before the callback is replaced.
  std::lock_guard lock(mutex_);
  wake_ = std::move(wake);
  Announce();
}

void StationMailbox::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  work_.notify_all();
}

void StationMailbox::FollowFrom(std::uint64_t keptUpTo) {
  std::lock_guard lock(mutex_);
  last_ = keptUpTo;
  kept_ = std::max(kept_, keptUpTo);
}

bool StationMailbox::WaitForWork(std::optional<std::chrono::steady_clock::time_point> pausedUntil) {
  std::unique_lock lock(mutex_);
  // The end and events count even while disconnected or paused. An acknowledgement counts once its
  // record is kept: with 7 in front and kept_ at 6 the thread sleeps on until Kept(7).
  auto ready = [&] {
    if (stopped_ || events_.Any()) return true;
    if (!state_.connected) return false;
    if (pausedUntil && std::chrono::steady_clock::now() < *pausedUntil) return false;
    return !unsent_.empty() || serialRequests_ > 0 || !blockRequests_.empty() ||
           (!acks_.empty() && acks_.front().first <= kept_);
  };
  if (pausedUntil) {
    // The result is ignored: at the deadline there may be nothing to do, so a true return means
    // only "not stopped".
    work_.wait_until(lock, *pausedUntil, ready);
  } else {
    work_.wait(lock, ready);
  }
  return !stopped_;
}

LinkEvents StationMailbox::TakeEvents() {
  std::lock_guard lock(mutex_);
  return std::exchange(events_, {});
}

bool StationMailbox::Serve() {
  std::lock_guard lock(mutex_);
  // Without this test, a loss reported since the last TakeEvents would be overwritten by
  // "connected".
  if (events_.down || events_.up || events_.closed) return false;
  SetState(true, "");
  return true;
}

void StationMailbox::Down(const std::string& problem) {
  std::lock_guard lock(mutex_);
  SetState(false, problem);
}

std::optional<StationRecord> StationMailbox::NextToPublish() {
  std::lock_guard lock(mutex_);
  if (unsent_.empty() || stopped_ || events_.Any()) return std::nullopt;
  return unsent_.front();
}

void StationMailbox::Published() {
  std::lock_guard lock(mutex_);
  const bool waited = NewsWaits();
  // Publish adds only at the back, so the front is still the record NextToPublish copied. The
  // queue must not be empty here.
  unsent_.pop_front();
  state_.unsent = unsent_.size();
  if (!waited) Announce();
}

int StationMailbox::TakeSerialRequests() {
  std::lock_guard lock(mutex_);
  return std::exchange(serialRequests_, 0);
}

std::vector<int> StationMailbox::TakeBlockRequests() {
  std::lock_guard lock(mutex_);
  return std::exchange(blockRequests_, {});
}

void StationMailbox::SerialTaken(int number) {
  std::lock_guard lock(mutex_);
  const bool waited = NewsWaits();
  news_.serials.push_back(number);
  if (!waited) Announce();
}

void StationMailbox::BlockReserved(SerialBlock block) {
  std::lock_guard lock(mutex_);
  const bool waited = NewsWaits();
  news_.blocks.push_back(block);
  if (!waited) Announce();
}

void StationMailbox::SerialRefused() {
  std::lock_guard lock(mutex_);
  const bool waited = NewsWaits();
  ++news_.serialsRefused;
  if (!waited) Announce();
}

void StationMailbox::BlockRefused() {
  std::lock_guard lock(mutex_);
  const bool waited = NewsWaits();
  ++news_.blocksRefused;
  if (!waited) Announce();
}

std::optional<std::string> StationMailbox::TakeAck() {
  std::lock_guard lock(mutex_);
  std::optional<std::string> token;
  // Sequences rise along acks_, so the first one not kept ends the loop. With 5, 6 and 8 queued
  // and kept_ at 6, the token of 5 is dropped, that of 6 returned, and 8 stays.
  while (!acks_.empty() && acks_.front().first <= kept_) {
    token = std::move(acks_.front().second);
    acks_.pop_front();
  }
  return token;
}

std::pair<int, std::uint64_t> StationMailbox::Refollow(std::uint64_t streamLast) {
  std::lock_guard lock(mutex_);
  // With last_ at 40, a stream ending at 12 is followed from 1, one ending at 50 from 41.
  if (streamLast < last_) last_ = kept_ = 0;
  fresh_ = true;
  acks_.clear();
  // The new generation makes Offer answer kStale to deliveries of the former subscription.
  return {++generation_, last_ + 1};
}

void StationMailbox::LinkLost(const std::string& problem) {
  {
    std::lock_guard lock(mutex_);
    events_.down = true;
    SetState(false, problem);
  }
  work_.notify_one();
}

void StationMailbox::Report(const LinkEvents& events) {
  {
    std::lock_guard lock(mutex_);
    events_.down = events_.down || events.down;
    events_.up = events_.up || events.up;
    events_.closed = events_.closed || events.closed;
    events_.authFailed = events_.authFailed || events.authFailed;
    events_.refollow = events_.refollow || events.refollow;
  }
  work_.notify_one();
}

Delivery StationMailbox::Offer(int generation, std::uint64_t sequence, StationRecord record,
                               std::string ackToken) {
  std::unique_lock lock(mutex_);
  if (generation != generation_) return Delivery::kStale;
  if (sequence <= last_) return sequence <= kept_ ? Delivery::kRepeatKept : Delivery::kRepeat;
  // Only the first record after Refollow may jump: with last_ at 10, 15 is taken while fresh_ is
  // set and is a gap otherwise. A gap leaves last_ unchanged.
  if (!fresh_ && sequence != last_ + 1) {
    // Followed anew once: the records after the gap will come again.
    if (!events_.refollow) {
      events_.refollow = true;
      lock.unlock();
      work_.notify_one();
    }
    return Delivery::kGap;
  }
  const bool waited = NewsWaits();
  last_ = sequence;
  fresh_ = false;
  news_.arrived.push_back({sequence, std::move(record)});
  acks_.emplace_back(sequence, std::move(ackToken));
  if (!waited) Announce();
  return Delivery::kTaken;
}

}  // namespace olm
