/*
 * Writes one character onto a keying plan as key edges and waits, read from the digits of its
 * table pattern. Both entry points first offer the character as text, then key the pattern, then
 * close with a 2-unit gap. They differ in how finely they wait and where a stop cuts in.
 */
#include "keyer/morse_character.h"

namespace olm {

namespace {

int ElementUnits(char element) {
  return element - '0';
}

// A keyer of its own keys what the table keys; a code without a pattern is
// only the gap, timed here.
void TextOf(KeyingPlan& plan, const MorseTable& table, int code, const CharacterControl& control) {
  if (control.wordsPerMinute && !table.Pattern(code).empty())
    plan.Text(static_cast<char>(code), control.wordsPerMinute());
}

}  // namespace

void KeyCharacter(KeyingPlan& plan, const MorseTable& table, int code,
                  const CharacterControl& control, bool pollKeys) {
  if (!MorseTable::Covers(code)) return;
  TextOf(plan, table, code, control);
  for (char element : table.Pattern(code)) {
    plan.KeyDown(control.sidetone());
    // Waiting unit by unit lets a new speed take hold inside a dah.
    for (int unit = 0; unit < ElementUnits(element); ++unit) plan.Wait(control.unitMs(), pollKeys);
    plan.KeyUp();
    plan.Wait(control.unitMs(), pollKeys);
    if (plan.In().stop) return;
  }
  if (control.afterElements) control.afterElements();
  // With the last element's gap this makes 3 units; an empty pattern gets just these 2.
  for (int unit = 0; unit < 2; ++unit) {
    plan.Wait(control.unitMs(), pollKeys);
    if (plan.In().stop) return;
  }
}

void KeyCharacterUnpolled(KeyingPlan& plan, const MorseTable& table, int code,
                          const CharacterControl& control) {
  TextOf(plan, table, code, control);
  for (char element : table.Pattern(code)) {
    plan.KeyDown(control.sidetone());
    // At 60 ms a unit, '3' becomes one wait of 180 ms.
    plan.Wait(control.unitMs() * ElementUnits(element), false);
    plan.KeyUp();
    if (plan.In().stop) return;
    plan.Wait(control.unitMs(), false);
  }
  plan.Wait(2 * control.unitMs(), false);
}

}  // namespace olm
