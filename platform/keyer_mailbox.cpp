/*
 * Tracks a keyer's progress with two counters, both guarded by one mutex: handed_ grows with each
 * character given to the device, and keyed_ follows as the device reports. keyed_ never passes
 * handed_, and when they are equal nothing is awaited. The device's reports wake the main loop;
 * the sending side's calls do not.
 */
#include "platform/keyer_mailbox.h"

#include <utility>

namespace olm {

namespace {

// The paddle's characters kept until the main loop takes them: more than a
// screen's row shows.
constexpr std::size_t kPaddleKept = 80;

}  // namespace

std::uint32_t KeyerMailbox::Handed() {
  std::lock_guard lock(mutex_);
  return ++handed_;
}

void KeyerMailbox::Dropped() {
  std::lock_guard lock(mutex_);
  keyed_ = handed_;
  brokenIn_ = false;
}

bool KeyerMailbox::Out() const {
  std::lock_guard lock(mutex_);
  return keyed_ == handed_;
}

bool KeyerMailbox::BrokenIn() const {
  std::lock_guard lock(mutex_);
  return brokenIn_;
}

std::string KeyerMailbox::TakePaddle() {
  std::lock_guard lock(mutex_);
  return std::exchange(paddle_, {});
}

std::string KeyerMailbox::Fault() const {
  std::lock_guard lock(mutex_);
  return fault_;
}

void KeyerMailbox::WakeOnChange(std::function<void()> wake) {
  std::lock_guard lock(mutex_);
  wake_ = std::move(wake);
}

// The wake function stays set, so it need not be given again after a reopen.
void KeyerMailbox::Reset() {
  std::lock_guard lock(mutex_);
  handed_ = keyed_ = 0;
  brokenIn_ = false;
  paddle_.clear();
  fault_.clear();
}

// Runs with mutex_ held by the caller. The wake function must not call back into the mailbox, as
// the mutex is not recursive.
void KeyerMailbox::Changed() {
  if (wake_) wake_();
}

void KeyerMailbox::KeyedOne() {
  std::lock_guard lock(mutex_);
  // An echo of what was dropped says nothing of what came after.
  if (keyed_ == handed_) return;
  ++keyed_;
  Changed();
}

void KeyerMailbox::KeyedThrough(std::uint32_t number) {
  std::lock_guard lock(mutex_);
  // Late or impossible numbers are ignored. With 5 handed and 2 keyed, 4 moves keyed_ to 4, while
  // 2 or 6 changes nothing.
  if (number <= keyed_ || number > handed_) return;
  keyed_ = number;
  Changed();
}

void KeyerMailbox::KeyedAll() {
  std::lock_guard lock(mutex_);
  if (keyed_ == handed_) return;
  keyed_ = handed_;
  Changed();
}

void KeyerMailbox::Paddle(char c) {
  std::lock_guard lock(mutex_);
  paddle_ += c;
  // Drops the oldest characters, so the latest 80 remain.
  if (paddle_.size() > kPaddleKept) paddle_.erase(0, paddle_.size() - kPaddleKept);
  Changed();
}

void KeyerMailbox::BreakIn() {
  std::lock_guard lock(mutex_);
  // The paddle at rest breaks into nothing.
  if (keyed_ == handed_) return;
  // Stays set until Dropped or Reset, even if more is handed over meanwhile.
  brokenIn_ = true;
  keyed_ = handed_;
  Changed();
}

void KeyerMailbox::Lost(std::string why) {
  std::lock_guard lock(mutex_);
  if (!fault_.empty()) return;
  fault_ = std::move(why);
  // Nothing more will be reported, so what was handed counts as keyed and Out turns true.
  keyed_ = handed_;
  Changed();
}

}  // namespace olm
