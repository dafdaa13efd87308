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
                         current = lg.state.keyer.settings.speedStep;
                       keyed |= reaction;
                     });
}

}  // namespace

Keyer::Keyer(Logger& lg, EntryCycle& cycle)
    : current(lg.state.keyer.settings.speedStep),
      lg_(lg),
      sender_(SenderFor(lg, cycle, current, keyed_)) {}

void KeyEntryCharacter(Logger& lg, MorseSender& sender, int code,
                       std::function<std::uint16_t()> unitMs, std::function<bool()> sound,
                       bool pollKeys, Reaction& keyed) {
  auto& s = lg.state;
  if (!MorseTable::Covers(code)) return;
  // A message cut by a stop of the program ends as if Esc had stopped it.
  auto stop = [&s, &sender] {
    if (sender.Interrupted()) s.keyer.stopRequested = true;
    return s.keyer.stopRequested;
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
      [this] { return lg_.state.keyer.soundOn; }, pollKeys, keyed_);
}

void Keyer::SendCharacterUnpolled(int code) {
  CharacterControl control{
      [this] { return lg_.speeds.unitDelay[lg_.state.keyer.settings.speedStep]; },
      [this] { return lg_.state.keyer.stopRequested; },
      [this] { return lg_.state.keyer.soundOn; },
      {}};
  KeyCharacterUnpolled(sender_, lg_.morse, code, control);
}

Reaction HandleKeyWhileSending(Logger& lg, EntryCycle& cycle) {
  return ActOnKeyWhileSending(lg, cycle, ReadPcKey(lg.platform.keyboard));
}

namespace {

// An extended key while a message is on the air, and what it changed.
struct SendingBinding {
  std::uint8_t scan;
  Reaction (*run)(Logger&, std::uint8_t scan);
};

Reaction SpeedUp(Logger& lg, std::uint8_t) {
  ChangeSpeed(lg, Step::kUp);
  return Reaction::SPEED_CHANGED;
}
Reaction SpeedDown(Logger& lg, std::uint8_t) {
  ChangeSpeed(lg, Step::kDown);
  return Reaction::SPEED_CHANGED;
}
Reaction Cursor(Logger& lg, std::uint8_t scan) {
  MoveEntryCursor(lg, scan);
  return Reaction::NONE;
}

constexpr SendingBinding kSendingKeys[] = {
    {key::kAltW,
     [](Logger& lg, std::uint8_t) {
       ClearEntryFields(lg);
       return Reaction::CALL_CHANGED;
     }},
    {key::kIns,
     [](Logger& lg, std::uint8_t) {
       lg.state.keyer.pendingCommand = PendingCommand::INS;
       return Reaction::NONE;
     }},
    {key::kUp, SpeedUp},
    {key::kAltF10, SpeedUp},
    {key::kDown, SpeedDown},
    {key::kAltF9, SpeedDown},
    {key::kHome, Cursor},
    {key::kLeft, Cursor},
    {key::kRight, Cursor},
    {key::kEnd, Cursor},
    {key::kDel,
     [](Logger& lg, std::uint8_t) {
       return DeleteInCurrentField(lg) ? Reaction::CALL_CHANGED : Reaction::NONE;
     }},
};

Reaction ExtendedKeyWhileSending(Logger& lg, std::uint8_t scan) {
  // A function key waits for the message on the air: it is queued.
  if (scan >= key::kF1 && scan <= key::kF10) {
    lg.state.keyer.pendingCommand = FromNumber<PendingCommand>(scan - key::kF1 + 1);
    return Reaction::NONE;
  }
  for (const SendingBinding& b : kSendingKeys)
    if (b.scan == scan) return b.run(lg, scan);
  return Reaction::NONE;
}

}  // namespace

Reaction ActOnKeyWhileSending(Logger& lg, EntryCycle& cycle, key::PcKey k) {
  auto& s = lg.state;
  Reaction reaction = Reaction::NONE;
  if (!k.extended) {
    std::uint8_t code = key::UpperCase(k.code);
    reaction = TypeEntryKey(lg, code);
    // Typing stops a repeated CQ.
    if (s.keyer.autoCqActive) s.keyer.stopRequested = true;
    // A closing key closes its contact now if it can, so that what is typed
    // from here on is the next contact's; its message waits for this one.
    if (IsClosingKey(code) && CloseWhileSending(lg, cycle, s.keyer.pendingCommand))
      s.keyer.pendingCommand = PendingCommand::NONE;
  } else {
    reaction = ExtendedKeyWhileSending(lg, k.code);
  }
  PlaceEntryCursor(lg);
  return reaction;
}

}  // namespace olm
