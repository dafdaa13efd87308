// The keying engine: puts the key and PTT lines and the sidetone through their
// edges on a schedule of Morse units.
//
// The start of a message fixes a time origin; each edge is then due at the
// origin plus the units waited since, and the engine sleeps until that
// instant on the monotonic clock. Work done between units (key polling, clock
// ticks, redraws) therefore does not stretch the code. The between-units
// callback runs a little before a unit ends, so that the edge which follows
// is on time: a key pressed in the last few milliseconds of a unit is taken at
// the end of the next one. When the work of the callback or of the caller
// runs more than a millisecond past a due time (an overrun), the schedule
// moves to the late moment: the elements after it keep their full length
// rather than being cut short to catch up. A wake-up that the system delivers
// late keeps the schedule, so such jitter never adds up. A message that was on
// the air when the program was stopped (job control) does not go on after
// it: from the next edge the lines stay idle and the tone off.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/clock.h"
#include "platform/keyer_port.h"
#include "platform/speaker.h"

namespace olm {

inline constexpr int kSidetoneHz = 588;

class MorseSender {
 public:
  // How long before a unit's end the between-units callback runs, on top of
  // how far ahead the platform takes the edges (Delay::WriteLeadUs).
  static constexpr std::int64_t kPollLeadUs = 3000;
  // Work that runs past a due time by more than this moves the schedule.
  static constexpr std::int64_t kLateToleranceUs = 1000;

  // port: null for no keyer lines (the tone and the timing stay); toneHz:
  // the pitch of the tone that follows the key.
  MorseSender(Clock& clock, Delay& delay, Speaker& speaker, KeyerPort* port,
              std::function<void()> betweenUnits, int toneHz = kSidetoneHz);

  // Fixes the time origin of a message at now.
  void BeginMessage();
  // PTT on (key up) or off (idle).
  void Ptt(bool on);
  // Key down, with the tone when asked.
  void KeyDown(bool sidetone);
  // Key up with PTT held; the tone stops.
  void KeyUp();
  // Waits until the schedule is `milliseconds` further on; with `poll` the
  // between-units callback runs shortly before. An exception from the wait or
  // the callback leaves the lines idle and the sidetone off.
  void Wait(int milliseconds, bool poll);
  // When the next edge is due, on the clock's microseconds.
  std::int64_t DueUs() const { return dueUs_; }
  // The program was stopped since the message began: nothing more is keyed.
  bool Interrupted() const { return interrupted_; }

 private:
  void MoveIfOverrun();
  void SleepUntil(std::int64_t us);
  // The lines to `state` at the due time, and the tone to `toneHz` (0: off;
  // none: as it is).
  void Edge(LineState state, std::optional<int> toneHz);
  // Idle lines and no tone now, with nothing left to write.
  void LetGo();

  Clock& clock_;
  Delay& delay_;
  Speaker& speaker_;
  KeyerPort* port_;
  std::function<void()> betweenUnits_;
  int toneHz_;
  std::int64_t dueUs_ = 0;
  std::int64_t wokeUs_ = 0;  // when a sleep last ended
  int stops_ = 0;            // the program's stops when the message began
  bool interrupted_ = false;
};

}  // namespace olm
