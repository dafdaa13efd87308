/*
 * Turns the sending keys into messages and moves the exchange state that the rest of the program
 * follows. A function key sends its slot's message; the two larger actions either send the
 * exchange and move the cursor there, or close the contact when the entry is complete. Requests
 * for a repeat also raise the practice caller's speed step.
 */
#include "keyer/sending_keys.h"

#include <string>

#include "base/entry_completeness.h"
#include "entry/key_handlers.h"
#include "keyer/closing.h"
#include "keyer/keyer_dialogs.h"
#include "keyer/messages.h"
#include "refdata/dxcc.h"
#include "screen/pane.h"

namespace olm {

namespace {

// The step indexes the table of unit delays, whose last entry is kSpeedCount, so it stops there
// however often a repeat is asked.
void BumpCallerSpeed(EntryCycle& cycle) {
  if (cycle.caller.callerSpeedStep < kSpeedCount) ++cycle.caller.callerSpeedStep;
}

}  // namespace

void AskRepeat(Logger& lg, EntryCycle& cycle) {
  SendMessage(lg, cycle, lg.messages.Message(MessageSlot::QUESTION));
  auto& state = lg.state.keyer.exchangeState;
  // An answer already received is taken back to the state before it: CALL_RECEIVED becomes
  // CQ_SENT, so the answer is awaited again. Other states stay as they are.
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

void FunctionKey(Logger& lg, EntryCycle& cycle, MessageSlot k) {
  auto& state = lg.state.keyer.exchangeState;
  switch (k) {
    case MessageSlot::CQ:
    case MessageSlot::SECOND_CQ:
      cycle.sentCount = 0;
      SetRunMode(lg, RunMode::CQ);
      SendMessage(lg, cycle, lg.messages.Message(k));
      state = ExchangeState::CQ_SENT;
      return;
    case MessageSlot::EXCHANGE:
      // Right after a received call this is the first exchange; in any other state it counts as
      // the report that ends the other side's turn.
      state = state == ExchangeState::CALL_RECEIVED ? ExchangeState::EXCHANGE_SENT
                                                    : ExchangeState::REPORT_SENT;
      break;
    case MessageSlot::OWN_CALL:
      cycle.sentCount = 1;
      SetRunMode(lg, RunMode::SEARCH);
      state = ExchangeState::OWN_CALL_SENT;
      break;
    case MessageSlot::CALL_AGAIN:
      state = ExchangeState::CQ_SENT;
      BumpCallerSpeed(cycle);
      break;
    case MessageSlot::NUMBER_AGAIN:
      // Relies on the order of the ExchangeState values: those from OWN_CALL_SENT on belong to
      // answering someone else's CQ, those before it to the own CQ.
      state = state >= ExchangeState::OWN_CALL_SENT ? ExchangeState::OWN_CALL_SENT
                                                    : ExchangeState::EXCHANGE_SENT;
      BumpCallerSpeed(cycle);
      break;
    case MessageSlot::WORKED_BEFORE:
      state = ExchangeState::IDLE;
      break;
    case MessageSlot::AUTO_CQ:
      // Without a text, or in WRITELOG, the key does nothing; in no case does it reach the common
      // SendMessage below.
      if (lg.state.contest.loggingMode != LoggingMode::WRITELOG &&
          !lg.messages.Message(MessageSlot::AUTO_CQ).empty()) {
        RunAutoCq(lg, cycle);
        cycle.sentCount = 0;
      }
      return;
    default:
      break;
  }
  SendMessage(lg, cycle, lg.messages.Message(k));
}

void SendAndGoToExchange(Logger& lg, EntryCycle& cycle) {
  auto& s = lg.state;
  // The flag and the text are taken before the cursor moves and the message starts, so both
  // describe the call as it stood at the key press.
  const bool dupe = s.entry.dupeFlag;
  std::string text =
      dupe ? s.entry.callText.Str() + " " + lg.messages.Message(MessageSlot::WORKED_BEFORE)
           : lg.messages.Message(MessageSlot::INS);
  // The exchange heard while the message goes out is typed where it belongs.
  MoveToExchangeField(lg);
  // Outside CW the key only moves the cursor; exchange state and sent count stay untouched.
  if (s.contest.mode != Mode::CW) return;
  SendMessage(lg, cycle, text);
  if (dupe) {
    s.keyer.exchangeState = ExchangeState::CONTACT_CLOSED;
  } else {
    ++cycle.sentCount;
    s.keyer.exchangeState = ExchangeState::EXCHANGE_SENT;
  }
}

void SendAndLog(Logger& lg, EntryCycle& cycle, MessageSlot message) {
  auto& s = lg.state;
  const bool plausible = ValidateCall(lg);
  // Has to come before the completeness test, which looks at the entry as it is after this call.
  if (plausible) FillCallOnly(lg, false);
  if (plausible && EntryCompleteness(lg.state).CallAndExchange()) {
    if (message == MessageSlot::TU_OWN_CALL) {
      CloseContact(lg, cycle, {.message = message, .stateAfter = ExchangeState::CONTACT_CLOSED});
    } else {
      CloseContact(
          lg, cycle,
          {.message = message, .stateAfter = ExchangeState::REPORT_SENT, .toSearch = true});
    }
    return;
  }
  // Reached when the contact cannot be closed: in CW the message goes out all the same, and
  // nothing is logged.
  if (s.contest.mode == Mode::CW) SendMessage(lg, cycle, lg.messages.Message(message));
  if (plausible && message == MessageSlot::TU_NUMBER)
    s.keyer.exchangeState = ExchangeState::REPORT_SENT;
}

}  // namespace olm
