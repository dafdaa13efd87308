// The keying engine: puts the key and PTT lines and the sidetone through their
// edges on a schedule of Morse units.
//
// The rules of what is keyed (a character, a message with its marks) write
// its steps on a plan: the edges, the units between them, and the work that is
// the main thread's (the clock refresh, a redraw). The whole plan goes to the
// platform at once, each edge due at the origin plus the units before it, so
// that no edge waits for the main thread. The engine then walks the plan on
// the main thread: shortly before each polled unit ends it runs the
// between-units callback, and it does the plan's work at its moments. The
// rules read what the keys may change (the speed, a stop, the other station's
// call) from the plan's inputs, never from the state: when a key has changed
// them, the plan is made again with them from the step after the key, and the
// edges that came out different replace the old ones; when their moment is too
// near, the old plan goes on and the change is taken at the next step. A
// message that was on the air when the program was stopped (job control) does
// not go on after it: the platform writes none of its edges after the stop,
// and the engine leaves the lines idle and the tone off.
//
// A keyer that times its own Morse (KeyerPort::TakesText) is handed each
// character at the moment the plan begins it, with the speed in force, so
// that a speed key, a stop and a correction of "@" act at its next
// character as they act on the lines; the plan's edges still sound the
// sidetone. As nothing needs an edge handed over ahead there, the first goes
// out at once, a key wakes the engine at once (its handling needs not wait for
// the unit's end), a stop drops what the device holds at that moment, and the
// keying ends once the device says its text is out.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/keyer_port.h"
#include "platform/speaker.h"

namespace olm {

inline constexpr int kSidetoneHz = 588;

// What the keys may change while something is keyed.
struct KeyingInputs {
  std::uint8_t speedStep = 0;  // the operator's speed
  int speedChanges = 0;        // speed keys pressed so far: each sets the speed in force
  bool halfBaud = false;
  bool sidetone = false;
  bool stop = false;
  std::string station;    // what "@" keys
  bool pttStays = false;  // a message follows this one: PTT stays on at its end
  bool operator==(const KeyingInputs&) const = default;
};

// One step of a plan.
struct KeyingStep {
  enum class Kind : std::uint8_t { kEdge, kUnit, kWork, kText };
  Kind kind = Kind::kUnit;
  std::int64_t atUs = 0;  // an edge's or a work's moment, a unit's end
  LineState lines = LineState::kIdle;
  std::optional<int> toneHz;  // an edge's tone: 0 off, none as it was
  bool poll = false;          // a unit whose end the callback runs before
  std::function<void()> work;
  char text = 0;  // a text step's character, for a keyer that takes text
  int wordsPerMinute = 0;
};

// What the rules write their steps on, in the order of time.
class KeyingPlan {
 public:
  // What the keys had changed by this step.
  const KeyingInputs& In() const { return changes_[change_].inputs; }
  // The speed step in force: the rules move it, and a speed key sets it to
  // the operator's speed.
  std::uint8_t Current();
  void SetCurrent(std::uint8_t step);

  // PTT on (key up) or off (idle).
  void Ptt(bool on);
  // Key down, with the tone when asked.
  void KeyDown(bool sidetone);
  // Key up with PTT held; the tone stops.
  void KeyUp();
  // The schedule `milliseconds` further on; with `poll` the between-units
  // callback runs shortly before.
  void Wait(int milliseconds, bool poll);
  // Work for the main thread at this moment.
  void Then(std::function<void()> work);
  // The character that begins here, for a keyer that times its own Morse:
  // a blank is a word gap.
  void Text(char c, int wordsPerMinute);

 private:
  friend class MorseSender;
  // The inputs from a step on.
  struct Change {
    std::size_t fromStep;
    KeyingInputs inputs;
  };
  KeyingPlan(const std::vector<Change>& changes, std::int64_t originUs, int toneHz);
  // A step of the kind at the moment the plan has reached.
  KeyingStep Here(KeyingStep::Kind kind) const;
  void Edge(LineState lines, std::optional<int> toneHz);
  void Add(KeyingStep step);

  const std::vector<Change>& changes_;
  std::size_t change_ = 0;  // the one in force
  std::vector<KeyingStep> steps_;
  std::int64_t dueUs_;
  int toneHz_;
  std::uint8_t current_;
  int speedChanges_;  // as last seen
};

// The rules are run again whenever the plan is made again: they read only
// the plan's inputs and what does not change meanwhile, and leave any other
// effect to the work they hand the plan.
using KeyingRules = std::function<void(KeyingPlan&)>;

class MorseSender {
 public:
  // How long before a unit's end the between-units callback runs, on top of
  // how far ahead the platform takes a change of the edges
  // (Delay::WriteLeadUs).
  static constexpr std::int64_t kPollLeadUs = 3000;
  // A keying that begins more than this after the last one ended begins anew.
  static constexpr std::int64_t kLateToleranceUs = 1000;

  // Waits until the monotonic microseconds given, or less long when a key
  // waits (true) or something else woke it (false).
  using KeyWait = std::function<bool(std::int64_t)>;
  // A keyer of its own that has not said by the end of the plan, and this
  // much after, that its text is out, does not answer; half the message's
  // length is added, for a device that keys a little slower.
  static constexpr std::int64_t kDeviceGraceUs = 1'000'000;

  // port: null for no keyer lines (the tone and the timing stay); toneHz:
  // the pitch of the tone that follows the key; keyWait: how a keyer that
  // takes text is woken by a key between units (none: at the units only).
  MorseSender(Clock& clock, Delay& delay, Speaker& speaker, KeyerPort* port,
              std::function<void()> betweenUnits, int toneHz = kSidetoneHz, KeyWait keyWait = {});

  // Fixes the time origin of a message at now.
  void BeginMessage();
  // Keys what `rules` write, from where the last keying ended (or, after a
  // pause, from now and Delay::WriteLeadUs on), and returns when it is over;
  // `inputs` says what the keys have changed. An exception from a wait or from the callback leaves
  // the lines idle and the sidetone off.
  void Key(const KeyingRules& rules, const std::function<KeyingInputs()>& inputs);
  // The program was stopped since the message began: nothing more is keyed.
  bool Interrupted() const { return interrupted_; }

 private:
  using Changes = std::vector<KeyingPlan::Change>;
  KeyingInputs InputsNow(const std::function<KeyingInputs()>& inputs) const;
  std::vector<KeyingStep> Plan(const KeyingRules& rules, const Changes& changes) const;
  // The plan made again when the inputs changed at step `at`.
  void Follow(const KeyingRules& rules, const std::function<KeyingInputs()>& inputs,
              Changes& changes, std::vector<KeyingStep>& steps, std::size_t at);
  // The edges of `steps` due at or after `fromUs`, as the platform writes them.
  std::vector<TimedWrite> Writes(const std::vector<KeyingStep>& steps, std::int64_t fromUs) const;
  void SleepUntil(std::int64_t us);
  // Until a polled unit's callback is due; keys that come meanwhile are
  // handled at once for a keyer that takes text.
  void AwaitPoll(const KeyingRules& rules, const std::function<KeyingInputs()>& inputs,
                 Changes& changes, std::vector<KeyingStep>& steps, std::size_t at);
  // A keyer that takes text: until it has keyed all of it, the keys handled
  // meanwhile.
  void AwaitDevice(const KeyingRules& rules, const std::function<KeyingInputs()>& inputs,
                   Changes& changes, std::vector<KeyingStep>& steps, std::int64_t beganUs);
  // A stop of the program since the message began lets it go.
  void CheckStops();
  // Idle lines and no tone now, with nothing left to write.
  void LetGo();
  bool TextKeyer() const { return port_ != nullptr && port_->TakesText(); }
  // How far ahead an edge is handed over: none for a keyer of its own.
  std::int64_t LeadUs() const;

  Clock& clock_;
  Delay& delay_;
  Speaker& speaker_;
  KeyerPort* port_;
  std::function<void()> betweenUnits_;
  int toneHz_;
  KeyWait keyWait_;
  std::int64_t dueUs_ = 0;
  int stops_ = 0;  // the program's stops when the message began
  bool interrupted_ = false;
  bool dropped_ = false;  // a stop dropped what a keyer of its own held
};

}  // namespace olm
