// The radio as the main loop sees it: the latest state the rig's thread read,
// taken without waiting, and tuning asked for without waiting.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/rig.h"
#include "platform/rig_description.h"

namespace olm {

struct RigStatus {
  bool answering = false;
  RigReading reading;   // while answering
  std::string problem;  // while not: a short reason ("no answer")
  bool operator==(const RigStatus&) const = default;
};

// A request to the radio's own keyer, done by the radio's thread in order.
struct RigKeying {
  enum class Kind : std::uint8_t { kText, kSpeed, kStop };
  Kind kind = Kind::kText;
  std::string text;        // kText
  int wordsPerMinute = 0;  // kSpeed
  bool operator==(const RigKeying&) const = default;
};

// What the radio's thread did of the keying requests since last asked.
struct RigKeyingNews {
  int textsDone = 0;                                   // texts the radio took
  std::string textProblem, speedProblem, stopProblem;  // the first refusal of each, if any
  bool operator==(const RigKeyingNews&) const = default;
};

class RigControl {
 public:
  virtual ~RigControl() = default;
  // Begins reading the radio; opening it and every wait on it happen elsewhere.
  virtual void Connect(const RigDescription& rig) = 0;
  virtual bool Connected() const = 0;
  // The radio's state when it changed since the last call.
  virtual std::optional<RigStatus> TakeStatus() = 0;
  virtual void Tune(const RigTuning& tuning) = 0;
  // `wake` is called, from any thread, whenever a new state waits to be
  // taken, so the main loop need not look on a timer.
  virtual void WakeOnChange(std::function<void()> wake) = 0;
  // When the state will change with nothing to wake the loop (Clock's
  // monotonic milliseconds): a call out on the radio comes to count as not
  // answering. Nothing when no such moment is ahead.
  virtual std::optional<std::int64_t> NextChangeMs() = 0;
  // A key was typed: a contact may be logged soon, so a radio read seldom
  // while left alone is read now, and often again.
  virtual void OperatorActive() = 0;
  // The radio's own keyer: the request goes to the radio's thread at once;
  // what became of it is news, which wakes the main loop as a reading does.
  virtual void Key(RigKeying /*request*/) {}
  virtual RigKeyingNews TakeKeyingNews() { return {}; }
};

// No radio: nothing is read and nothing tuned.
class NoRig : public RigControl {
 public:
  void Connect(const RigDescription&) override {}
  bool Connected() const override { return false; }
  std::optional<RigStatus> TakeStatus() override { return std::nullopt; }
  void Tune(const RigTuning&) override {}
  void WakeOnChange(std::function<void()>) override {}
  std::optional<std::int64_t> NextChangeMs() override { return std::nullopt; }
  void OperatorActive() override {}
};

}  // namespace olm
