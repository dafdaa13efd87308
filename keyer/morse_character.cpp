/*
 * Turns a character's pattern of unit digits into key-down, key-up and wait calls on the sender,
 * in a polled form that waits unit by unit and an unpolled one with longer waits.
 */
#include "keyer/morse_character.h"

namespace olm {

namespace {

int ElementUnits(char element) {
  return element - '0';
}

}  // namespace

void KeyCharacter(MorseSender& sender, const MorseTable& table, int code,
                  const CharacterControl& control, bool pollKeys) {
  if (!MorseTable::Covers(code)) return;
  // Pattern "13" lasts 8 units: 1+1 for the dit, 3+1 for the dah, 2 to close.
  for (char element : table.Pattern(code)) {
    sender.KeyDown(control.sidetone());
    for (int unit = 0; unit < ElementUnits(element); ++unit)
      sender.Wait(control.unitMs(), pollKeys);
    sender.KeyUp();
    sender.Wait(control.unitMs(), pollKeys);
    // Tested only after key-up, so a stop does not leave the key down.
    if (control.stopRequested()) return;
  }
  if (control.afterElements) control.afterElements();
  for (int unit = 0; unit < 2; ++unit) {
    sender.Wait(control.unitMs(), pollKeys);
    if (control.stopRequested()) return;
  }
}

void KeyCharacterUnpolled(MorseSender& sender, const MorseTable& table, int code,
                          const CharacterControl& control) {
  for (char element : table.Pattern(code)) {
    sender.KeyDown(control.sidetone());
    sender.Wait(control.unitMs() * ElementUnits(element), false);
    sender.KeyUp();
    if (control.stopRequested()) return;
    sender.Wait(control.unitMs(), false);
  }
  sender.Wait(2 * control.unitMs(), false);
}

}  // namespace olm
