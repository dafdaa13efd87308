// One character on the keying engine's plan: a dit is 1 unit down, a dah 3,
// each element followed by a 1-unit gap, the character by 2 more units. The
// unit is asked for anew before every unit, so a speed change takes effect at
// the next one; a stop is read from the plan's inputs.
#pragma once

#include <cstdint>
#include <functional>

#include "keyer/morse_sender.h"
#include "keyer/morse_table.h"

namespace olm {

// What the character rules ask of their caller as they go; they run on the
// plan (see KeyingRules), so these only read it and what does not change.
struct CharacterControl {
  std::function<std::uint16_t()> unitMs;  // the unit at the speed in force now
  std::function<bool()> sidetone;
  std::function<void()> afterElements;  // after the last element's gap: the clock refresh
  // The speed in force, for a keyer that keys the character itself; none:
  // the character is only keyed on the lines.
  std::function<int()> wordsPerMinute;
};

// The polled rules: the engine's between-units callback runs after every unit
// when `pollKeys` is set. Codes the table does not cover give nothing; a stop
// ends the character after an element's gap or a closing unit.
void KeyCharacter(KeyingPlan& plan, const MorseTable& table, int code,
                  const CharacterControl& control, bool pollKeys);

// The rules of the keyboard sender: each element's key-down in one wait, no
// polling and no clock refresh; a stop ends the character after an element's
// key-up.
void KeyCharacterUnpolled(KeyingPlan& plan, const MorseTable& table, int code,
                          const CharacterControl& control);

}  // namespace olm
