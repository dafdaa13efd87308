/*
 * Holds, under one mutex, what the rig's thread and the main loop leave for each other, so neither
 * waits for the other's work. Tuning and keying requests go to the rig's thread, which sleeps in
 * WaitUntil on the condition variable; states and keying results go back, announced through the
 * wake callback. CallBegins and Post bracket each call on the radio, and from that span Take and
 * SilentAt tell when the radio counts as not answering.
 */
#include "platform/rig_mailbox.h"

#include <utility>

namespace olm {

void RigMailbox::CallBegins(std::chrono::steady_clock::time_point now) {
  std::lock_guard lock(mutex_);
  callSince_ = now;
}

void RigMailbox::Post(const RigStatus& status) {
  std::lock_guard lock(mutex_);
  // Cleared before the comparison, so that a state equal to the last one ends the call too.
  callSince_.reset();
  if (posted_ == status) return;
  posted_ = status;
  changed_ = true;
  // Under the lock, so that once the wake is taken back none is under way.
  if (wakeOnChange_) wakeOnChange_();
}

bool RigMailbox::WaitUntil(std::chrono::steady_clock::time_point until, bool resting) {
  std::unique_lock lock(mutex_);
  resting_ = resting;
  // The condition is checked before sleeping, so a request made earlier ends the wait at once. A
  // key typed ends it only while resting, but its flag stays set until TakeOperatorActive.
  wake_.wait_until(lock, until, [this] {
    return stopped_ || tune_.has_value() || !keying_.empty() || (resting_ && operatorActive_);
  });
  resting_ = false;
  return !stopped_;
}

bool RigMailbox::TakeOperatorActive() {
  std::lock_guard lock(mutex_);
  return std::exchange(operatorActive_, false);
}

void RigMailbox::OperatorActive() {
  bool wake = false;
  {
    std::lock_guard lock(mutex_);
    operatorActive_ = true;
    wake = resting_;
  }
  if (wake) wake_.notify_one();
}

std::optional<RigTuning> RigMailbox::TakeTune() {
  std::lock_guard lock(mutex_);
  return std::exchange(tune_, std::nullopt);
}

std::optional<RigStatus> RigMailbox::Take(std::chrono::steady_clock::time_point now,
                                          std::chrono::steady_clock::duration silentAfter) {
  std::lock_guard lock(mutex_);
  const RigStatus silent{false, {}, kNoAnswer};
  // Once silence is posted the comparison fails, so it is handed on once per silence; a later
  // reading differs from it and is handed on as a change.
  if (callSince_ && now - *callSince_ > silentAfter && posted_ != silent) {
    posted_ = silent;
    changed_ = true;
  }
  if (!changed_) return std::nullopt;
  changed_ = false;
  return posted_;
}

std::deque<RigKeying> RigMailbox::TakeKeying() {
  std::lock_guard lock(mutex_);
  return std::exchange(keying_, {});
}

bool RigMailbox::KeyingWaits() {
  std::lock_guard lock(mutex_);
  return !keying_.empty();
}

void RigMailbox::Keyed(const RigKeying& request, const std::string& problem) {
  std::lock_guard lock(mutex_);
  // Keeps the first refusal of each kind until the news is taken; an empty problem leaves the text
  // empty.
  auto note = [&problem](std::string& first) {
    if (first.empty()) first = problem;
  };
  switch (request.kind) {
    case RigKeying::Kind::kText:
      if (problem.empty()) ++keyed_.textsDone;
      note(keyed_.textProblem);
      break;
    case RigKeying::Kind::kSpeed:
      note(keyed_.speedProblem);
      break;
    case RigKeying::Kind::kStop:
      note(keyed_.stopProblem);
      break;
  }
  // Called with the lock held, so the callback must not call back into the mailbox: the mutex is
  // not recursive.
  if (wakeOnChange_) wakeOnChange_();
}

void RigMailbox::RequestKeying(RigKeying request) {
  {
    std::lock_guard lock(mutex_);
    keying_.push_back(std::move(request));
  }
  wake_.notify_one();
}

RigKeyingNews RigMailbox::TakeKeyingNews() {
  std::lock_guard lock(mutex_);
  return std::exchange(keyed_, {});
}

void RigMailbox::RequestTune(const RigTuning& tuning) {
  {
    std::lock_guard lock(mutex_);
    // A newer tuning replaces one not yet taken, whereas keying requests queue up and are all
    // kept.
    tune_ = tuning;
  }
  wake_.notify_one();
}

std::optional<std::chrono::steady_clock::time_point> RigMailbox::SilentAt(
    std::chrono::steady_clock::duration silentAfter) {
  std::lock_guard lock(mutex_);
  const RigStatus silent{false, {}, kNoAnswer};
  if (!callSince_ || posted_ == silent) return std::nullopt;
  return *callSince_ + silentAfter;
}

void RigMailbox::WakeOnChange(std::function<void()> wake) {
  // Post and Keyed call the wake under this same lock, so when this returns the former callback is
  // no longer running.
  std::lock_guard lock(mutex_);
  wakeOnChange_ = std::move(wake);
}

void RigMailbox::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  wake_.notify_one();
}

}  // namespace olm
