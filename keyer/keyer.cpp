/*
 * Joins the operator's state and keys to the engine that does the timing. Key hands the rules to
 * the MorseSender together with a function that reads the speed, sidetone and stop request afresh
 * whenever it is called. The callbacks built by SenderFor handle keys between units and note the
 * results in the Keyer's own fields, from where they reach later inputs and the display after a
 * character.
 */
#include "keyer/keyer.h"

#include <algorithm>
#include <utility>

#include "keyer/morse_character.h"

namespace olm {

namespace {

// A key held for the message's end: the device's end is looked for this
// often meanwhile, as no key wakes the wait for it.
constexpr std::int64_t kHeldKeyLookUs = 2000;

// The callbacks keep references to all the arguments, so these must outlive the sender and stay
// where they are.
MorseSender SenderFor(const KeyingParts& parts, const KeysBetweenUnits& keys, int& speedChanges,
                      Reaction& keyed, bool& keyHeld) {
  MorseSender::KeyWait keyWait;
  if (keys.handleKey) {
    keyWait = [&parts, &keyHeld](std::int64_t untilUs) {
      if (keyHeld) {
        // WaitForKey is no use here, as the held key is already waiting. With 5000 us to go this
        // sleeps 2000 and returns, and it does not aim past untilUs.
        parts.delay.SleepUntilUs(std::min(untilUs, parts.clock.MonotonicUs() + kHeldKeyLookUs));
        return false;
      }
      // Rounded up to whole milliseconds so as not to wake early: 1500 us becomes 2499 / 1000 = 2
      // ms, not 1.
      return parts.keyboard.WaitForKey((untilUs + 999) / 1000);
    };
  }
  return MorseSender(
      parts.clock, parts.delay, parts.speaker, &parts.port,
      [&parts, &keys, &speedChanges, &keyed, &keyHeld] {
        // The operator's paddle took over from the message.
        if (parts.port.BrokenIn()) parts.keyer.stopRequested = true;
        if (!keys.handleKey || !parts.keyboard.KeyPressed()) return;
        parts.rig.OperatorActive();
        Reaction reaction = keys.handleKey();
        if (Has(reaction, Reaction::SPEED_CHANGED)) ++speedChanges;
        keyed |= reaction;
        // A key still waiting after the handler ran counts as held; the answer is renewed with
        // each key handled.
        keyHeld = parts.keyboard.KeyPressed();
      },
      kSidetoneHz, std::move(keyWait));
}

}  // namespace

// SenderFor is given the members, not the parameters, since `keys` has been moved from. It relies
// on sender_ being declared last, after the fields it refers to.
Keyer::Keyer(KeyingParts parts, KeysBetweenUnits keys, std::function<void()> clockTick)
    : parts_(parts),
      keys_(std::move(keys)),
      clockTick_(std::move(clockTick)),
      sender_(SenderFor(parts_, keys_, speedChanges_, keyed_, keyHeld_)) {}

void Keyer::Key(const KeyingRules& rules, const std::function<void(KeyingInputs&)>& more) {
  KeyerState& k = parts_.keyer;
  sender_.Key(rules, [this, &k, &more] {
    KeyingInputs in;
    in.speedStep = k.settings.speedStep;
    in.speedChanges = speedChanges_;
    in.halfBaud = k.halfBaud;
    in.sidetone = k.soundOn;
    in.stop = k.stopRequested;
    // Runs last, so `more` can replace the values set above as well as add its own.
    if (more) more(in);
    return in;
  });
  if (sender_.Interrupted()) k.stopRequested = true;
}

void Keyer::Ptt(bool on) {
  Key([on](KeyingPlan& plan) { plan.Ptt(on); });
}

void KeyEntryCharacter(KeyingPlan& plan, const MorseTable& morse, int code,
                       std::function<std::uint16_t()> unitMs, std::function<bool()> sound,
                       const std::function<void()>& clockTick, bool pollKeys,
                       const KeysBetweenUnits& keys, Reaction& keyed,
                       std::function<int()> wordsPerMinute) {
  // Leaves before anything is planned, so changes already gathered in `keyed` wait for the next
  // character that is sent.
  if (!MorseTable::Covers(code)) return;
  CharacterControl control{std::move(unitMs), std::move(sound),
                           [&clockTick, &plan] {
                             plan.Then([&clockTick] {
                               if (clockTick) clockTick();
                             });
                           },
                           std::move(wordsPerMinute)};
  KeyCharacter(plan, morse, code, control, pollKeys);
  // A step on the plan, not a call made now: it holds `keys` and `keyed` by reference, so both
  // must live until the plan has run.
  plan.Then([&keys, &keyed] {
    if (keyed != Reaction::NONE && keys.showChanges) keys.showChanges(keyed);
    keyed = Reaction::NONE;
  });
}

void Keyer::SendCharacter(KeyingPlan& plan, int code, bool pollKeys) {
  KeyEntryCharacter(
      plan, parts_.morse, code, [this, &plan] { return parts_.speeds.unitDelay[plan.Current()]; },
      [&plan] { return plan.In().sidetone; }, clockTick_, pollKeys, keys_, keyed_,
      [&plan] { return SpeedTable::WordsPerMinute(plan.Current()); });
}

void Keyer::SendWordGap(KeyingPlan& plan, std::uint16_t unitMs, int units) {
  plan.Text(' ', SpeedTable::WordsPerMinute(plan.Current()));
  // For example, 4 units of 60 ms give 240 ms of silence.
  plan.Wait(units * unitMs, false);
}

// Opens a Key of its own, while SendCharacter writes on a plan its caller already has.
void Keyer::SendCharacterUnpolled(int code) {
  Key([this, code](KeyingPlan& plan) {
    CharacterControl control{[this, &plan] { return parts_.speeds.unitDelay[plan.In().speedStep]; },
                             [&plan] { return plan.In().sidetone; },
                             {},
                             [&plan] { return SpeedTable::WordsPerMinute(plan.In().speedStep); }};
    KeyCharacterUnpolled(plan, parts_.morse, code, control);
  });
}

}  // namespace olm
