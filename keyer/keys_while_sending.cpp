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

Reaction HandleKeyWhileSending(Session& session, EntryCycle& cycle) {
  return ActOnKeyWhileSending(session, cycle, ReadPcKey(session.platform.keyboard));
}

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

Reaction HandleKeyWhilePlaying(Session& session, EntryCycle& cycle) {
  key::PcKey k = ReadPcKey(session.platform.keyboard);
  if (k.extended && (k.code == key::kUp || k.code == key::kDown)) {
    PlaceEntryCursor(session);
    return Reaction::NONE;
  }
  return ActOnKeyWhileSending(session, cycle, k);
}

KeysBetweenUnits KeysWhileSending(Session& session, EntryCycle& cycle) {
  return {[&session, &cycle] { return HandleKeyWhileSending(session, cycle); },
          [&session](Reaction keyed) { ShowEntryChanges(session, keyed); }};
}

KeysBetweenUnits KeysWhilePlaying(Session& session, EntryCycle& cycle) {
  return {[&session, &cycle] { return HandleKeyWhilePlaying(session, cycle); },
          [&session](Reaction keyed) { ShowEntryChanges(session, keyed); }};
}

}  // namespace olm
