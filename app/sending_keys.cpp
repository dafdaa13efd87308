/*
 * Carries out the operator's sending keys: each picks a message, has it keyed and moves
 * keyer.exchangeState, from which the practice station later chooses its answer. AskRepeat and
 * FunctionKey send at once. SendAndGoToExchange also moves the typing to the exchange field, and
 * SendAndLog closes the contact if the entry is complete. cycle.sentCount runs along with the
 * calls and is reset by a CQ.
 */
#include "app/sending_keys.h"
#include "app/session_parts.h"

#include <string>

#include "app/messages.h"
#include "base/entry_completeness.h"
#include "entry/key_handlers.h"
#include "keyer/closing.h"
#include "keyer/keyer_dialogs.h"
#include "refdata/dxcc.h"
#include "screen/pane.h"

namespace olm {

namespace {

void BumpCallerSpeed(EntryCycle& cycle) {
  // The step picks the caller's unit length in the practice turn, so it must not run on past
  // kSpeedCount.
  if (cycle.caller.callerSpeedStep < kSpeedCount) ++cycle.caller.callerSpeedStep;
}

}  // namespace

void AskRepeat(Session& session, EntryCycle& cycle) {
  SendMessage(session, cycle, session.messages.Message(MessageSlot::QUESTION));
  auto& state = session.state.keyer.exchangeState;
  // Goes back to the sending state that the missed answer belongs to, so that the practice station
  // gives that part again: REPORT_RECEIVED, for instance, becomes OWN_CALL_SENT. In other states,
  // such as IDLE, nothing moves.
  switch (state) {
    case ExchangeState::CQ_SENT:
    case ExchangeState::CALL_RECEIVED:
      state = ExchangeState::CQ_SENT;
      break;
    case ExchangeState::EXCHANGE_SENT:
    case ExchangeState::EXCHANGE_RECEIVED:
      state = ExchangeState::EXCHANGE_SENT;
      break;
    case ExchangeState::OWN_CALL_SENT:
    case ExchangeState::REPORT_RECEIVED:
      state = ExchangeState::OWN_CALL_SENT;
      break;
    default:
      break;
  }
  BumpCallerSpeed(cycle);
}

void FunctionKey(Session& session, EntryCycle& cycle, MessageSlot k) {
  auto& state = session.state.keyer.exchangeState;
  switch (k) {
    case MessageSlot::CQ:
    case MessageSlot::SECOND_CQ:
      cycle.sentCount = 0;
      SetRunMode({session.crt, session.state.display.scheme, session.state.keyer}, RunMode::CQ);
      SendMessage(session, cycle, session.messages.Message(k));
      state = ExchangeState::CQ_SENT;
      return;
    case MessageSlot::EXCHANGE:
      // After a received call this is the exchange to a caller; from any other state it counts as
      // the report. A queued F2 does not come here: WorkOffPendingCommands sets the state by a
      // comparison of its own.
      state = state == ExchangeState::CALL_RECEIVED ? ExchangeState::EXCHANGE_SENT
                                                    : ExchangeState::REPORT_SENT;
      break;
    case MessageSlot::OWN_CALL:
      // The own call is itself the first sending, hence 1 and not 0.
      cycle.sentCount = 1;
      SetRunMode({session.crt, session.state.display.scheme, session.state.keyer}, RunMode::SEARCH);
      state = ExchangeState::OWN_CALL_SENT;
      break;
    case MessageSlot::CALL_AGAIN:
      state = ExchangeState::CQ_SENT;
      BumpCallerSpeed(cycle);
      break;
    case MessageSlot::NUMBER_AGAIN:
      // Depends on the order in which ExchangeState lists its values; moving one across
      // OWN_CALL_SENT changes the outcome.
      state = state >= ExchangeState::OWN_CALL_SENT ? ExchangeState::OWN_CALL_SENT
                                                    : ExchangeState::EXCHANGE_SENT;
      BumpCallerSpeed(cycle);
      break;
    case MessageSlot::WORKED_BEFORE:
      state = ExchangeState::IDLE;
      break;
    case MessageSlot::AUTO_CQ:
      // Nothing happens while a log is typed in or when the message is empty. RunAutoCq does its
      // own keying, so this case returns without reaching the SendMessage at the end.
      if (session.state.contest.loggingMode != LoggingMode::WRITELOG &&
          !session.messages.Message(MessageSlot::AUTO_CQ).empty()) {
        RunAutoCq(session, cycle);
        cycle.sentCount = 0;
      }
      return;
    default:
      break;
  }
  // The cases that break out have set their state already; a slot not listed above is sent with
  // the state unchanged.
  SendMessage(session, cycle, session.messages.Message(k));
}

void SendAndGoToExchange(Session& session, EntryCycle& cycle, bool queued) {
  auto& s = session.state;
  const bool dupe = s.entry.dupeFlag;
  std::string text =
      dupe ? s.entry.callText.Str() + " " + session.messages.Message(MessageSlot::WORKED_BEFORE)
           : session.messages.Message(MessageSlot::INS);
  // The exchange heard while the message goes out is typed where it belongs.
  MoveToExchangeField(TypedCallOf(session));
  // In the other modes the key only moves to the exchange field; the state and the count stay as
  // they are.
  if (s.contest.mode != Mode::CW) return;
  // The leading blank keys a word gap, which separates a queued message from the one just sent.
  SendMessage(session, cycle, queued ? " " + text : text);
  // A station worked before gets its call and the worked-before message, and the contact counts as
  // closed with no exchange awaited.
  if (dupe) {
    s.keyer.exchangeState = ExchangeState::CONTACT_CLOSED;
  } else {
    ++cycle.sentCount;
    s.keyer.exchangeState = ExchangeState::EXCHANGE_SENT;
  }
}

Reaction SendAndLog(Session& session, EntryCycle& cycle, MessageSlot message) {
  auto& s = session.state;
  const bool plausible =
      ValidateCall(session.crt, session.state.display.scheme, session.state.entry);
  if (plausible) FillCallOnly(TypedCallOf(session), session.state.keyer.runMode, false);
  // Checked after FillCallOnly, since what that fills in may be what completes the entry.
  if (plausible &&
      EntryCompleteness(session.state.entry, session.state.keyer.runMode).CallAndExchange()) {
    // The message is not keyed here: it goes along with the closing, and WorkOffPendingCommands
    // keys it before the next key is awaited.
    if (message == MessageSlot::TU_OWN_CALL)
      return CloseContact({session.crt, s.display.scheme, s.keyer}, s.contest, cycle,
                          {.message = message, .stateAfter = ExchangeState::CONTACT_CLOSED});
    return CloseContact(
        {session.crt, s.display.scheme, s.keyer}, s.contest, cycle,
        {.message = message, .stateAfter = ExchangeState::REPORT_SENT, .toSearch = true});
  }
  // The entry is not ready to log, so the message goes out by itself and the entry stays open.
  if (s.contest.mode == Mode::CW) SendMessage(session, cycle, session.messages.Message(message));
  // Needs a plausible call but not CW: the state moves on even when nothing was keyed.
  if (plausible && message == MessageSlot::TU_NUMBER)
    s.keyer.exchangeState = ExchangeState::REPORT_SENT;
  return Reaction::NONE;
}

}  // namespace olm
