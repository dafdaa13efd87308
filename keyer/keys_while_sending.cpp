#include "keyer/keys_while_sending.h"

#include "base/enum_number.h"
#include "entry/entry_clock.h"
#include "entry/key_handlers.h"
#include "keyer/closing.h"
#include "panes/check_pane.h"
#include "panes/keyer_status.h"

namespace olm {

namespace {

bool IsClosingKey(std::uint8_t code) {
  return code == '+' || code == '=' || code == '-' || code == '_' || code == key::kEnter;
}

// An edited call shows in the check pane; the cursor goes back into the entry.
void ShowEntryChanges(Session& session, Reaction keyed) {
  if (!Has(keyed, Reaction::CALL_CHANGED)) return;
  ApplyReaction(session, keyed);
  PlaceEntryCursor(session);
}

// An extended key while a message is on the air, and what it changed.
struct SendingBinding {
  std::uint8_t scan;
  Reaction (*run)(Session&, std::uint8_t scan);
};

Reaction SpeedUp(Session& session, std::uint8_t) {
  ChangeSpeed(session.crt, session.state.display.scheme, session.state.keyer.settings.speedStep,
              Step::kUp);
  return Reaction::SPEED_CHANGED;
}
Reaction SpeedDown(Session& session, std::uint8_t) {
  ChangeSpeed(session.crt, session.state.display.scheme, session.state.keyer.settings.speedStep,
              Step::kDown);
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
    // The exchange heard meanwhile goes where it belongs; the message waits.
    {key::kIns,
     [](Session& session, std::uint8_t) {
       MoveToExchangeField(session);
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

const SendingBinding* FindSendingKey(std::uint8_t scan) {
  for (const SendingBinding& b : kSendingKeys)
    if (b.scan == scan) return &b;
  return nullptr;
}

// A function key waits for the message on the air: it is queued.
bool IsFunctionKey(std::uint8_t scan) {
  return scan >= key::kF1 && scan <= key::kF10;
}

// What the keyer does not answer itself is the main loop's.
Reaction CommandKey(Session& session, EntryCycle& cycle, key::PcKey k) {
  return cycle.commandKeyOnAir ? cycle.commandKeyOnAir(session, cycle, k) : Reaction::NONE;
}

Reaction PlainKeyWhileSending(Session& session, EntryCycle& cycle, key::PcKey k) {
  auto& s = session.state;
  std::uint8_t code = key::UpperCase(k.code);
  if (!EntryTableBinds(code)) return CommandKey(session, cycle, k);
  Reaction reaction = TypeEntryKey(session, code);
  // Typing stops a repeated CQ.
  if (s.keyer.autoCqActive) s.keyer.stopRequested = true;
  // A closing key closes its contact now if it can, so that what is typed
  // from here on is the next contact's; its message waits for this one.
  if (IsClosingKey(code) && CloseWhileSending(session, cycle, s.keyer.pendingCommand))
    s.keyer.pendingCommand = PendingCommand::NONE;
  return reaction;
}

Reaction ExtendedKeyWhileSending(Session& session, EntryCycle& cycle, key::PcKey k) {
  if (IsFunctionKey(k.code)) {
    session.state.keyer.pendingCommand = FromNumber<PendingCommand>(k.code - key::kF1 + 1);
    return Reaction::NONE;
  }
  if (const SendingBinding* b = FindSendingKey(k.code)) return b->run(session, k.code);
  return CommandKey(session, cycle, k);
}

// Every key that waits is taken at once, so that a burst of typing or a paste
// never leaves a later key waiting for many messages; a key that waits for
// the message to end holds back the ones after it.
template <bool kSpeedKeys>
Reaction HandleWaitingKeys(Session& session, EntryCycle& cycle) {
  Keyboard& keys = session.platform.keyboard;
  Reaction reaction = Reaction::NONE;
  while (!cycle.keyAfterMessage && keys.KeyPressed()) {
    key::PcKey k = ReadPcKey(keys);
    if (!kSpeedKeys && k.extended && (k.code == key::kUp || k.code == key::kDown)) continue;
    reaction |= k.extended ? ExtendedKeyWhileSending(session, cycle, k)
                           : PlainKeyWhileSending(session, cycle, k);
  }
  PlaceEntryCursor(session);
  return reaction;
}

}  // namespace

Reaction HandleKeysWhileSending(Session& session, EntryCycle& cycle) {
  return HandleWaitingKeys<true>(session, cycle);
}

Reaction HandleKeysWhilePlaying(Session& session, EntryCycle& cycle) {
  return HandleWaitingKeys<false>(session, cycle);
}

KeysBetweenUnits KeysWhileSending(Session& session, EntryCycle& cycle) {
  return {[&session, &cycle] { return HandleKeysWhileSending(session, cycle); },
          [&session](Reaction keyed) { ShowEntryChanges(session, keyed); }};
}

KeysBetweenUnits KeysWhilePlaying(Session& session, EntryCycle& cycle) {
  return {[&session, &cycle] { return HandleKeysWhilePlaying(session, cycle); },
          [&session](Reaction keyed) { ShowEntryChanges(session, keyed); }};
}

}  // namespace olm
