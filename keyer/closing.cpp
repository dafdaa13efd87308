/*
 * Settles how a contact is closed and when the state changes that go with it are made.
 * EnterClosing chooses a closing, and CloseContact either parks it in the entry cycle, where its
 * message waits to be keyed, or makes its changes at once. StopTheAir settles a closing still
 * parked when the air is stopped, so the changes are made even though the message is dropped.
 */
#include "keyer/closing.h"

#include "base/entry_completeness.h"
#include "entry/cycle_steps.h"
#include "entry/typed_call.h"
#include "keyer/command_queue.h"
#include "keyer/keyer_dialogs.h"

namespace olm {

namespace {

bool KeysMessages(const ContestSettings& contest) {
  return contest.mode == Mode::CW && contest.loggingMode != LoggingMode::WRITELOG;
}

}  // namespace

void MakeClosingChanges(const KeyerShown& shown, const ClosingMessage& closing) {
  if (closing.toSearch) SetRunMode(shown, RunMode::SEARCH);
  if (closing.stateAfter) shown.keyer.exchangeState = *closing.stateAfter;
}

void FillCallOnly(const TypedCall& typed, RunMode runMode, bool queued) {
  EntryLine& entry = typed.entry;
  if (!EntryCompleteness(entry, runMode).CallOnly()) return;
  ResolveTypedCall(typed);
  if (queued) {
    if (!entry.exchangeDefault.Empty()) entry.exchangeText = entry.exchangeDefault;
    return;
  }
  // A default is filled in only once: the flag is cleared below even when nothing was filled, so a
  // field the operator empties later stays empty.
  if (entry.exchangeUntouched && entry.exchangeText.Empty())
    entry.exchangeText = entry.exchangeDefault;
  entry.exchangeUntouched = false;
}

std::optional<ClosingMessage> EnterClosing(EntryFill fill, SendingStyle style, Mode mode,
                                           std::uint8_t sentCount) {
  if (!fill.CallAndExchange()) return std::nullopt;
  const bool cq = fill.runMode == RunMode::CQ;
  if (style != SendingStyle::BLUE || mode != Mode::CW) {
    if (cq) return ClosingMessage{.message = {}, .stateAfter = ExchangeState::CONTACT_CLOSED};
    // An empty closing still logs the contact, with no message and no state change; only nullopt
    // means that this Enter does not log.
    return ClosingMessage{};
  }
  // BLUE logs on the second exchange.
  if (sentCount == 0) return std::nullopt;
  if (cq)
    return ClosingMessage{.message = MessageSlot::TU_OWN_CALL,
                          .stateAfter = ExchangeState::CONTACT_CLOSED};
  return ClosingMessage{.message = MessageSlot::EXCHANGE, .stateAfter = ExchangeState::REPORT_SENT};
}

Reaction CloseContact(const KeyerShown& shown, const ContestSettings& contest, EntryCycle& cycle,
                      ClosingMessage closing) {
  // A closing without a message must not be parked, since StopTheAir takes an empty message to
  // mean that nothing is waiting.
  if (KeysMessages(contest) && closing.message) {
    cycle.closing = closing;
  } else {
    MakeClosingChanges(shown, closing);
  }
  return Reaction::LOG;
}

void StopTheAir(const KeyerShown& shown, Speaker& speaker, EntryCycle& cycle) {
  shown.keyer.stopRequested = true;
  speaker.NoSound();
  DropQueuedCommand(shown.keyer);
  if (!cycle.closing.message) return;
  // The contact stays logged; only its message is not keyed.
  MakeClosingChanges(shown, cycle.closing);
  // Emptied so that the changes just made are not made again for this closing.
  cycle.closing = {};
  EndExchange(shown.keyer, cycle);
}

}  // namespace olm
