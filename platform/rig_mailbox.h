// What passes between the rig's thread and the main loop: the latest state
// read (only a change is handed on), the last tuning asked for, and the end.
// A call on the radio that has not come back in time is handed on as a radio
// that does not answer, without waiting for the call.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>

#include "platform/rig_control.h"

namespace olm {

class RigMailbox {
 public:
  // The rig's thread: a call on the radio begins (opening, tuning, reading);
  // the next Post ends it.
  void CallBegins(std::chrono::steady_clock::time_point now);
  // A state that differs from the last one is handed on, and the main loop
  // woken for it.
  void Post(const RigStatus& status);
  // Waits until `until`, a tuning or keying request or the end, and while
  // `resting` also a key typed; false at the end.
  bool WaitUntil(std::chrono::steady_clock::time_point until, bool resting);
  std::optional<RigTuning> TakeTune();
  // The keying requests waiting, in order; what became of one is told back,
  // and wakes the main loop.
  std::deque<RigKeying> TakeKeying();
  bool KeyingWaits();
  void Keyed(const RigKeying& request, const std::string& problem);
  // Whether a key was typed since the last call.
  bool TakeOperatorActive();

  // The main loop; neither waits longer than the other side holds the lock.
  // A call begun more than `silentAfter` before `now` and still out gives
  // "no answer", once.
  std::optional<RigStatus> Take(std::chrono::steady_clock::time_point now,
                                std::chrono::steady_clock::duration silentAfter);
  void RequestTune(const RigTuning& tuning);
  void RequestKeying(RigKeying request);
  RigKeyingNews TakeKeyingNews();
  // A key was typed; it wakes the rig's thread only while that rests.
  void OperatorActive();
  // The moment a call still out would count as not answering, while that is
  // still to be said; nothing when no call is out.
  std::optional<std::chrono::steady_clock::time_point> SilentAt(
      std::chrono::steady_clock::duration silentAfter);
  // Called from the rig's thread after each change is posted, under the
  // mailbox's lock: it must be quick. An empty one takes it back.
  void WakeOnChange(std::function<void()> wake);

  void Stop();

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<RigStatus> posted_;
  std::optional<std::chrono::steady_clock::time_point> callSince_;
  bool changed_ = false;
  std::optional<RigTuning> tune_;
  std::deque<RigKeying> keying_;
  RigKeyingNews keyed_;
  bool stopped_ = false;
  bool operatorActive_ = false;
  bool resting_ = false;
  std::function<void()> wakeOnChange_;
};

}  // namespace olm
