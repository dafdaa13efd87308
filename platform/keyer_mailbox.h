// What passes between a keyer of its own's thread, which reads what the
// device says, and the threads that hand it text: how far the device has
// keyed what it was handed, the paddle's characters, a break-in and a fault.
// Each side holds the lock only to copy a few words; a change wakes the main
// loop's wait.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

namespace olm {

class KeyerMailbox {
 public:
  // The sending side. A character handed over, which the device will say is
  // out; its number, counted from 1.
  std::uint32_t Handed();
  // The device dropped what it held: nothing is waited for, and a break-in is
  // over.
  void Dropped();
  bool Out() const;
  bool BrokenIn() const;
  std::string TakePaddle();
  // Empty while the device answers, else why not.
  std::string Fault() const;
  // Called, under the lock, on every change; it must be quick.
  void WakeOnChange(std::function<void()> wake);
  // Everything back to the state of a device just opened.
  void Reset();

  // The device's side. The device keyed one more of what it was handed (an
  // echo), or everything up to the one of that number.
  void KeyedOne();
  void KeyedThrough(std::uint32_t number);
  // The device holds nothing more.
  void KeyedAll();
  // Its paddle sent a character; its paddle broke into the text (at rest,
  // into nothing).
  void Paddle(char c);
  void BreakIn();
  // It stopped answering: the first reason holds.
  void Lost(std::string why);

 private:
  void Changed();

  mutable std::mutex mutex_;
  std::uint32_t handed_ = 0, keyed_ = 0;
  bool brokenIn_ = false;
  std::string paddle_, fault_;
  std::function<void()> wake_;
};

}  // namespace olm
