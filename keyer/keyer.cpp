#include "keyer/keyer.h"

#include <utility>

#include "base/enum_number.h"
#include "console/pc_keys.h"
#include "entry/entry_clock.h"
#include "entry/key_handlers.h"
#include "keyer/closing.h"
#include "keyer/morse_character.h"
#include "panes/check_pane.h"
#include "panes/keyer_status.h"

namespace olm {

namespace {

bool IsClosingKey(std::uint8_t code) {
  return code == '+' || code == '=' || code == '-' || code == '_' || code == key::kEnter;
}

MorseSender SenderFor(Session& session, EntryCycle& cycle, std::uint8_t& current, Reaction& keyed) {
  return MorseSender(session.platform.clock, session.platform.delay, session.platform.speaker,
                     &session.platform.keyerPort, [&session, &cycle, &current, &keyed] {
                       if (!session.platform.keyboard.KeyPressed()) return;
                       Reaction reaction = HandleKeyWhileSending(session, cycle);
                       if (Has(reaction, Reaction::SPEED_CHANGED))
                         current = session.state.keyer.settings.speedStep;
                       keyed |= reaction;
                     });
}

}  // namespace

Keyer::Keyer(Session& session, EntryCycle& cycle)
    : current(session.state.keyer.settings.speedStep),
      session_(session),
      sender_(SenderFor(session, cycle, current, keyed_)) {}

void KeyEntryCharacter(Session& session, MorseSender& sender, int code,
                       std::function<std::uint16_t()> unitMs, std::function<bool()> sound,
                       bool pollKeys, Reaction& keyed) {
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
  if (Has(keyed, Reaction::CALL_CHANGED)) {
    ApplyReaction(session, keyed);
    PlaceEntryCursor(session);
  }
  keyed = Reaction::NONE;
}

void Keyer::SendCharacter(int code, bool pollKeys) {
  KeyEntryCharacter(
      session_, sender_, code, [this] { return session_.speeds.unitDelay[current]; },
      [this] { return session_.state.keyer.soundOn; }, pollKeys, keyed_);
}

void Keyer::SendCharacterUnpolled(int code) {
  CharacterControl control{
      [this] { return session_.speeds.unitDelay[session_.state.keyer.settings.speedStep]; },
      [this] { return session_.state.keyer.stopRequested; },
      [this] { return session_.state.keyer.soundOn; },
      {}};
  KeyCharacterUnpolled(sender_, session_.morse, code, control);
}

Reaction HandleKeyWhileSending(Session& session, EntryCycle& cycle) {
  return ActOnKeyWhileSending(session, cycle, ReadPcKey(session.platform.keyboard));
}

namespace {

// An extended key while a message is on the air, and what it changed.
struct SendingBinding {
  std::uint8_t scan;
  Reaction (*run)(Session&, std::uint8_t scan);
};

Reaction SpeedUp(Session& session, std::uint8_t) {
  ChangeSpeed(session, Step::kUp);
  return Reaction::SPEED_CHANGED;
}
Reaction SpeedDown(Session& session, std::uint8_t) {
  ChangeSpeed(session, Step::kDown);
  return Reaction::SPEED_CHANGED;
}
Reaction Cursor(Session& session, std::uint8_t scan) {
  MoveEntryCursor(session.state.entry, scan);
  return Reaction::NONE;
}

constexpr SendingBinding kSendingKeys[] = {
    {key::kAltW,
     [](Session& session, std::uint8_t) {
       ClearEntryFields(session);
       return Reaction::CALL_CHANGED;
     }},
    {key::kIns,
     [](Session& session, std::uint8_t) {
       session.state.keyer.pendingCommand = PendingCommand::INS;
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
     [](Session& session, std::uint8_t) {
       return DeleteInCurrentField(session) ? Reaction::CALL_CHANGED : Reaction::NONE;
     }},
};

Reaction ExtendedKeyWhileSending(Session& session, std::uint8_t scan) {
  // A function key waits for the message on the air: it is queued.
  if (scan >= key::kF1 && scan <= key::kF10) {
    session.state.keyer.pendingCommand = FromNumber<PendingCommand>(scan - key::kF1 + 1);
    return Reaction::NONE;
  }
  for (const SendingBinding& b : kSendingKeys)
    if (b.scan == scan) return b.run(session, scan);
  return Reaction::NONE;
}

}  // namespace

Reaction ActOnKeyWhileSending(Session& session, EntryCycle& cycle, key::PcKey k) {
  auto& s = session.state;
  Reaction reaction = Reaction::NONE;
  if (!k.extended) {
    std::uint8_t code = key::UpperCase(k.code);
    reaction = TypeEntryKey(session, code);
    // Typing stops a repeated CQ.
    if (s.keyer.autoCqActive) s.keyer.stopRequested = true;
    // A closing key closes its contact now if it can, so that what is typed
    // from here on is the next contact's; its message waits for this one.
    if (IsClosingKey(code) && CloseWhileSending(session, cycle, s.keyer.pendingCommand))
      s.keyer.pendingCommand = PendingCommand::NONE;
  } else {
    reaction = ExtendedKeyWhileSending(session, k.code);
  }
  PlaceEntryCursor(session);
  return reaction;
}

}  // namespace olm
