// The keying of one message, or of the keyboard sender while it runs: the
// engine on the platform's clock, speaker and keyer port, with the line
// patterns and unit lengths of the keyer's tables, and the keys that the mode
// around it hands in handled between units.
#pragma once

#include <cstdint>
#include <functional>

#include "base/reaction.h"
#include "keyer/keying_parts.h"
#include "keyer/morse_sender.h"

namespace olm {

// What the keying does with the keys pressed meanwhile: a waiting key is
// handled after a unit and says what it changed; once the character is out,
// what the keys changed is shown, so a redraw never stretches an element.
// Either may be empty: no key is read, or nothing is shown.
struct KeysBetweenUnits {
  std::function<Reaction()> handleKey;
  std::function<void(Reaction)> showChanges;
};

class Keyer {
 public:
  // The time origin of the message is now; `clockTick` is the mode's clock,
  // refreshed after each character's elements (none: no clock).
  Keyer(KeyingParts parts, KeysBetweenUnits keys, std::function<void()> clockTick = {});
  Keyer(const Keyer&) = delete;
  Keyer& operator=(const Keyer&) = delete;

  // Keys what `rules` write (see KeyingRules), the whole of it handed to the
  // platform at once. The plan's inputs are the operator's speed and speed
  // keys, the sidetone switch and the stop request, and what `more` adds.
  // A message cut by a stop of the program ends with the stop requested.
  void Key(const KeyingRules& rules, const std::function<void(KeyingInputs&)>& more = {});
  // PTT on (key up) or off.
  void Ptt(bool on);
  // On the plan of Key: one character at the speed in force; codes outside
  // the Morse table give nothing, a code without a pattern the character gap.
  // With pollKeys, a waiting key is handled after each unit.
  void SendCharacter(KeyingPlan& plan, int code, bool pollKeys);
  // The keyboard sender's character at speedStep: no key polling, no clock.
  void SendCharacterUnpolled(int code);
  // On the plan of Key: `units` units of silence between words, a blank for
  // a keyer that times its own Morse.
  void SendWordGap(KeyingPlan& plan, std::uint16_t unitMs, int units);

 private:
  KeyingParts parts_;
  KeysBetweenUnits keys_;
  std::function<void()> clockTick_;
  Reaction keyed_ = Reaction::NONE;  // by the keys handled since the last character
  int speedChanges_ = 0;             // speed keys handled meanwhile
  bool keyHeld_ = false;             // a key waits for the message's end
  MorseSender sender_;
};

// On `plan`: one character of the entry's station at the unit `unitMs` gives
// before every unit and sounded while `sound` says so; `clockTick` runs after
// its elements. `keyed` gathers what the keys handled between units changed;
// once the character is out `keys` shows it and it is emptied. With
// `wordsPerMinute`, a keyer that times its own Morse is handed it too.
void KeyEntryCharacter(KeyingPlan& plan, const MorseTable& morse, int code,
                       std::function<std::uint16_t()> unitMs, std::function<bool()> sound,
                       const std::function<void()>& clockTick, bool pollKeys,
                       const KeysBetweenUnits& keys, Reaction& keyed,
                       std::function<int()> wordsPerMinute = {});

}  // namespace olm
