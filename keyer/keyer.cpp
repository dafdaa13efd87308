#include "keyer/keyer.h"

#include <utility>

#include "base/enum_number.h"
#include "entry/entry_clock.h"
#include "entry/key_handlers.h"
#include "keyer/closing.h"
#include "keyer/morse_character.h"
#include "panes/check_pane.h"
#include "panes/keyer_status.h"
#include "platform/pc_keys.h"

namespace olm {

namespace {

bool IsClosingKey(std::uint8_t code) {
  return code == '+' || code == '=' || code == '-' || code == '_' || code == key::kEnter;
}

MorseSender SenderFor(Logger& lg, EntryCycle& cycle, std::uint8_t& current, Reaction& keyed) {
  return MorseSender(lg.platform.clock, lg.platform.delay, lg.platform.speaker,
                     &lg.platform.keyerPort, [&lg, &cycle, &current, &keyed] {
                       if (!lg.platform.keyboard.KeyPressed()) return;
                       Reaction reaction = HandleKeyWhileSending(lg, cycle);
                       if (Has(reaction, Reaction::SPEED_CHANGED))
                         current = lg.state.keyer.speedStep;
                       keyed |= reaction;
                     });
}

}  // namespace

Keyer::Keyer(Logger& lg, EntryCycle& cycle)
    : current(lg.state.keyer.speedStep), lg_(lg), sender_(SenderFor(lg, cycle, current, keyed_)) {}

void KeyEntryCharacter(Logger& lg, MorseSender& sender, int code,
                       std::function<std::uint16_t()> unitMs, std::function<bool()> sound,
                       bool pollKeys, Reaction& keyed) {
  auto& s = lg.state;
  if (!MorseTable::Covers(code)) return;
  // A message cut by a stop of the program ends as if Esc had stopped it.
  auto stop = [&s, &sender] {
    if (sender.Interrupted()) s.stopRequested = true;
    return s.stopRequested;
  };
  CharacterControl control{std::move(unitMs), stop, std::move(sound), [&lg] { ClockTick(lg); }};
  KeyCharacter(sender, lg.morse, code, control, pollKeys);
  if (Has(keyed, Reaction::CALL_CHANGED)) {
    ApplyReaction(lg, keyed);
    PlaceEntryCursor(lg);
  }
  keyed = Reaction::NONE;
}

void Keyer::SendCharacter(int code, bool pollKeys) {
  KeyEntryCharacter(
      lg_, sender_, code, [this] { return lg_.speeds.unitDelay[current]; },
      [this] { return lg_.state.soundOn; }, pollKeys, keyed_);
}

void Keyer::SendCharacterUnpolled(int code) {
  CharacterControl control{[this] { return lg_.speeds.unitDelay[lg_.state.keyer.speedStep]; },
                           [this] { return lg_.state.stopRequested; },
                           [this] { return lg_.state.soundOn; },
                           {}};
  KeyCharacterUnpolled(sender_, lg_.morse, code, control);
}

Reaction HandleKeyWhileSending(Logger& lg, EntryCycle& cycle) {
  return ActOnKeyWhileSending(lg, cycle, ReadPcKey(lg.platform.keyboard));
}

Reaction ActOnKeyWhileSending(Logger& lg, EntryCycle& cycle, key::PcKey k) {
  auto& s = lg.state;
  Reaction reaction = Reaction::NONE;
  if (!k.extended) {
    std::uint8_t code = key::UpperCase(k.code);
    reaction = TypeEntryKey(lg, code);
    // Typing stops a repeated CQ.
    if (s.autoCqActive) s.stopRequested = true;
    // A closing key closes its contact now if it can, so that what is typed
    // from here on is the next contact's; its message waits for this one.
    if (IsClosingKey(code) && CloseWhileSending(lg, cycle, s.pendingCommand))
      s.pendingCommand = PendingCommand::NONE;
  } else if (k.code >= key::kF1 && k.code <= key::kF10) {
    s.pendingCommand = FromNumber<PendingCommand>(k.code - key::kF1 + 1);
  } else {
    switch (k.code) {
      case key::kAltW:
        ClearEntryFields(lg);
        reaction = Reaction::CALL_CHANGED;
        break;
      case key::kIns:
        s.pendingCommand = PendingCommand::INS;
        break;
      case key::kUp:
      case key::kAltF10:
        ChangeSpeed(lg, Step::kUp);
        reaction = Reaction::SPEED_CHANGED;
        break;
      case key::kDown:
      case key::kAltF9:
        ChangeSpeed(lg, Step::kDown);
        reaction = Reaction::SPEED_CHANGED;
        break;
      case key::kHome:
      case key::kLeft:
      case key::kRight:
      case key::kEnd:
        MoveEntryCursor(lg, k.code);
        break;
      case key::kDel:
        if (DeleteInCurrentField(lg)) reaction = Reaction::CALL_CHANGED;
        break;
      default:
        break;
    }
  }
  PlaceEntryCursor(lg);
  return reaction;
}

}  // namespace olm
