#include "app/keys_while_sending.h"
#include "app/fresh_entry.h"
#include "app/session_parts.h"

#include <optional>

#include "base/entry_completeness.h"
#include "base/entry_line.h"
#include "base/enum_number.h"
#include "base/key_binding.h"
#include "entry/cycle_steps.h"
#include "entry/entry_clock.h"
#include "entry/key_handlers.h"
#include "entry/typed_call.h"
#include "keyer/closing.h"
#include "keyer/command_queue.h"
#include "panes/check_pane.h"
#include "panes/keyer_status.h"

namespace olm {

namespace {

// An edited call shows in the check pane; the cursor goes back into the entry.
void ShowEntryChanges(Session& session, Reaction keyed) {
  if (!Has(keyed, Reaction::CALL_CHANGED)) return;
  ApplyReaction(session.crt, session.state.display, CallCheckOf(session), keyed);
  PlaceEntryCursor(session.crt, session.state.entry);
}

// The keyer's own extended keys while a message is on the air.
using SendingBinding = Binding<Session>;

Reaction SpeedUp(Session& session, key::PcKey) {
  ChangeSpeed(session.crt, session.state.display.scheme, session.state.keyer.settings.speedStep,
              Step::kUp);
  return Reaction::SPEED_CHANGED;
}
Reaction SpeedDown(Session& session, key::PcKey) {
  ChangeSpeed(session.crt, session.state.display.scheme, session.state.keyer.settings.speedStep,
              Step::kDown);
  return Reaction::SPEED_CHANGED;
}
Reaction Cursor(Session& session, key::PcKey k) {
  MoveEntryCursor(session.state.entry, k.code);
  return Reaction::NONE;
}
// A function key waits for the message on the air: it is queued.
Reaction QueueFunctionKey(Session&, key::PcKey k) {
  return Queued(FromNumber<PendingCommand>(k.code - key::kF1 + 1));
}

constexpr SendingBinding kSendingKeys[] = {
    {Extended(key::kAltW),
     [](Session& session, key::PcKey) {
       ClearEntryFields(session.crt, session.state.display, session.state.entry);
       return Reaction::CALL_CHANGED;
     }},
    // The exchange heard meanwhile goes where it belongs; the message waits.
    {Extended(key::kIns),
     [](Session& session, key::PcKey) {
       MoveToExchangeField(TypedCallOf(session));
       return Queued(PendingCommand::INS);
     }},
    {Extended(key::kUp), SpeedUp},
    {Extended(key::kAltF10), SpeedUp},
    {Extended(key::kDown), SpeedDown},
    {Extended(key::kAltF9), SpeedDown},
    {Extended(key::kHome), Cursor},
    {Extended(key::kLeft), Cursor},
    {Extended(key::kRight), Cursor},
    {Extended(key::kEnd), Cursor},
    {Extended(key::kDel),
     [](Session& session, key::PcKey) {
       return DeleteInCurrentField(session.crt, session.state.entry) ? Reaction::CALL_CHANGED
                                                                     : Reaction::NONE;
     }},
    {Extended(FunctionKeyScan(1)), QueueFunctionKey},
    {Extended(FunctionKeyScan(2)), QueueFunctionKey},
    {Extended(FunctionKeyScan(3)), QueueFunctionKey},
    {Extended(FunctionKeyScan(4)), QueueFunctionKey},
    {Extended(FunctionKeyScan(5)), QueueFunctionKey},
    {Extended(FunctionKeyScan(6)), QueueFunctionKey},
    {Extended(FunctionKeyScan(7)), QueueFunctionKey},
    {Extended(FunctionKeyScan(8)), QueueFunctionKey},
    {Extended(FunctionKeyScan(9)), QueueFunctionKey},
    {Extended(FunctionKeyScan(10)), QueueFunctionKey},
};

// A closing key pressed while a message is on the air ('+', '-', an Enter
// that logs): when the entry is ready, it is logged now and the next entry
// started, and the key's message follows the one on the air. False when the
// entry is not ready (or the command does not close), so the key stays queued
// as any other.
bool CloseWhileSending(Session& session, EntryCycle& cycle, PendingCommand key) {
  auto& s = session.state;
  std::optional<ClosingMessage> closing;
  if (key == PendingCommand::PLUS || key == PendingCommand::MINUS) {
    if (!ValidateCall(session.crt, session.state.display.scheme, session.state.entry)) return false;
    FillCallOnly(TypedCallOf(session), session.state.keyer.runMode, key == PendingCommand::PLUS);
    if (!EntryCompleteness(session.state.entry, session.state.keyer.runMode).CallAndExchange())
      return false;
    if (key == PendingCommand::PLUS) {
      closing =
          ClosingMessage{.message = MessageSlot::TU_OWN_CALL, .queued = true, .stateAfter = {}};
    } else {
      closing = ClosingMessage{.message = MessageSlot::TU_NUMBER,
                               .queued = true,
                               .stateAfter = ExchangeState::REPORT_SENT,
                               .toSearch = true};
    }
  } else if (key == PendingCommand::ENTER) {
    EntryFill fill = EntryCompleteness(session.state.entry, session.state.keyer.runMode);
    if (!fill.CallAndExchange() ||
        !ValidateCall(session.crt, session.state.display.scheme, session.state.entry))
      return false;
    closing = EnterClosing(fill, s.keyer.settings.sendingStyle, s.contest.mode, cycle.sentCount);
    if (!closing) return false;
    // A search contact's Enter resolves the call typed last, as on its own.
    if (fill.runMode == RunMode::SEARCH && s.entry.currentField == EntryField::CALL)
      ResolveTypedCall(TypedCallOf(session));
  } else {
    return false;
  }
  if (!s.entry.exchangeText.Empty()) s.entry.exchangeUntouched = false;
  FinishEntryNow(
      session, cycle,
      CloseContact({session.crt, s.display.scheme, s.keyer}, s.contest, cycle, *closing));
  return true;
}

// What the keyer does not answer itself is the main loop's.
Reaction CommandKey(Session& session, EntryCycle& cycle, key::PcKey k) {
  return cycle.commandKeyOnAir ? cycle.commandKeyOnAir(session, cycle, k) : Reaction::NONE;
}

Reaction AnswerWhileSending(Session& session, EntryCycle& cycle, key::PcKey k) {
  auto& s = session.state;
  if (k.extended) {
    if (const SendingBinding* b = Find(kSendingKeys, session, k)) return b->run(session, k);
    return CommandKey(session, cycle, k);
  }
  const std::uint8_t code = key::UpperCase(k.code);
  if (!EntryTableBinds(code)) return CommandKey(session, cycle, k);
  // Typing stops a repeated CQ.
  if (s.keyer.autoCqActive) s.keyer.stopRequested = true;
  return TypeEntryKey(EntryKeysOf(session), code);
}

// Every key that waits is taken at once, so that a burst of typing or a paste
// never leaves a later key waiting for many messages; a key that waits for
// the message to end holds back the ones after it.
template <bool kSpeedKeys>
Reaction HandleWaitingKeys(Session& session, EntryCycle& cycle) {
  auto& s = session.state;
  Keyboard& keys = session.platform.keyboard;
  Reaction reaction = Reaction::NONE;
  while (!cycle.keyAfterMessage && keys.KeyPressed()) {
    key::PcKey k = ReadPcKey(keys);
    if (!kSpeedKeys && k.extended && (k.code == key::kUp || k.code == key::kDown)) continue;
    const Reaction answer = AnswerWhileSending(session, cycle, k);
    QueueCommand(s.keyer, answer);
    // A closing key closes its contact now if it can, so that what is typed
    // from here on is the next contact's; its message waits for this one.
    if (answer.queued != PendingCommand::NONE && CloseWhileSending(session, cycle, answer.queued))
      DropQueuedCommand(s.keyer);
    reaction |= Reaction{.changes = answer.changes};
  }
  PlaceEntryCursor(session.crt, session.state.entry);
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
