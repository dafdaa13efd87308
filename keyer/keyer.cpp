/*
 * Joins the Morse engine to the session: speed, sound and stop are passed as callbacks and so are
 * read afresh during a character. Polled sending also runs a key handler between units, gathers
 * its reactions and shows them after the character; unpolled sending does neither.
 */
#include "keyer/keyer.h"

#include <utility>

#include "entry/entry_clock.h"
#include "keyer/morse_character.h"

namespace olm {

namespace {

// The callback keeps references to `keys`, `current` and `keyed`, so all three must outlive the
// returned sender.
MorseSender SenderFor(Session& session, const KeysBetweenUnits& keys, std::uint8_t& current,
                      Reaction& keyed) {
  return MorseSender(session.platform.clock, session.platform.delay, session.platform.speaker,
                     &session.platform.keyerPort, [&session, &keys, &current, &keyed] {
                       // Without a handler the key is left waiting in the keyboard for whoever
                       // reads it next.
                       if (!keys.handleKey || !session.platform.keyboard.KeyPressed()) return;
                       session.platform.rig.OperatorActive();
                       Reaction reaction = keys.handleKey();
                       if (Has(reaction, Reaction::SPEED_CHANGED))
                         current = session.state.keyer.settings.speedStep;
                       keyed |= reaction;
                     });
}

}  // namespace

// The members that sender_ refers to are declared ahead of it and so are initialised first; keep
// that order.
Keyer::Keyer(Session& session, KeysBetweenUnits keys)
    : current(session.state.keyer.settings.speedStep),
      session_(session),
      keys_(std::move(keys)),
      sender_(SenderFor(session, keys_, current, keyed_)) {}

void KeyEntryCharacter(Session& session, MorseSender& sender, int code,
                       std::function<std::uint16_t()> unitMs, std::function<bool()> sound,
                       bool pollKeys, const KeysBetweenUnits& keys, Reaction& keyed) {
  auto& s = session.state;
  if (!MorseTable::Covers(code)) return;
  // A message cut by a stop of the program ends as if Esc had stopped it.
  auto stop = [&s, &sender] {
    if (sender.Interrupted()) s.keyer.stopRequested = true;
    return s.keyer.stopRequested;
  };
  CharacterControl control{std::move(unitMs), stop, std::move(sound),
                           [&session] { ClockTick(session); }};
  KeyCharacter(sender, session.morse, code, control, pollKeys);
  // Reactions are dropped even when nothing shows them, so the next character starts from NONE.
  if (keyed != Reaction::NONE && keys.showChanges) keys.showChanges(keyed);
  keyed = Reaction::NONE;
}

void Keyer::SendCharacter(int code, bool pollKeys) {
  KeyEntryCharacter(
      session_, sender_, code, [this] { return session_.speeds.unitDelay[current]; },
      [this] { return session_.state.keyer.soundOn; }, pollKeys, keys_, keyed_);
}

void Keyer::SendCharacterUnpolled(int code) {
  // Reads speedStep itself rather than `current`, which only a key handled between units would
  // update.
  CharacterControl control{
      [this] { return session_.speeds.unitDelay[session_.state.keyer.settings.speedStep]; },
      [this] { return session_.state.keyer.stopRequested; },
      [this] { return session_.state.keyer.soundOn; },
      {}};
  KeyCharacterUnpolled(sender_, session_.morse, code, control);
}

}  // namespace olm
