#include "app/pending_commands.h"
#include "app/fresh_entry.h"
#include "app/session_parts.h"

#include <string>

#include "app/messages.h"
#include "app/practice_turn.h"
#include "app/sending_keys.h"
#include "base/entry_completeness.h"
#include "entry/cycle_steps.h"
#include "entry/entry_clock.h"
#include "entry/key_handlers.h"
#include "keyer/closing.h"
#include "keyer/command_queue.h"
#include "refdata/dxcc.h"

namespace olm {

namespace {

// Keys the closing message that waits, if any, makes its state changes, lets
// the practice station answer it, and ends the exchange with that station.
void KeyClosingMessage(Session& session, EntryCycle& cycle) {
  if (!cycle.closing.message) return;
  ClosingMessage closing = cycle.closing;
  cycle.closing = {};
  std::string text = session.messages.Message(*closing.message);
  SendClosingMessage(session, cycle, closing.queued ? " " + text : text);
  MakeClosingChanges({session.crt, session.state.display.scheme, session.state.keyer}, closing);
  // The station answers its closing message before it goes.
  if (session.state.contest.loggingMode == LoggingMode::CW_PLAY &&
      session.state.keyer.exchangeState == ExchangeState::REPORT_SENT)
    PlaySimulatorTurn(session, cycle);
  EndExchange(session.state.keyer, cycle);
}

}  // namespace

void WorkOffPendingCommands(Session& session, EntryCycle& cycle) {
  auto& s = session.state;
  for (;;) {
    // A contact closed while a message was on the air: its message first.
    if (cycle.closing.message) {
      ClockTick(EntryClockOf(session));
      KeyClosingMessage(session, cycle);
      continue;
    }
    if (s.keyer.pendingCommand == PendingCommand::NONE || cycle.result != MainLoopResult::STAY)
      return;
    ClockTick(EntryClockOf(session));
    const PendingCommand p = TakeQueuedCommand(s.keyer);
    if (p == PendingCommand::INS) {
      SendAndGoToExchange(session, cycle, true);
    } else if ((p >= PendingCommand::F1 && p <= PendingCommand::F10) ||
               (p >= PendingCommand::MINUS && p <= PendingCommand::MESSAGE_14)) {
      // These queued commands stand for the message of their number.
      SendMessage(session, cycle,
                  " " + session.messages.Message(FromNumber<MessageSlot>(Number(p))));
      if (p == PendingCommand::F2)
        s.keyer.exchangeState = s.keyer.exchangeState >= ExchangeState::OWN_CALL_SENT
                                    ? ExchangeState::REPORT_SENT
                                    : ExchangeState::EXCHANGE_SENT;
    } else if (p == PendingCommand::PLUS) {
      const bool plausible =
          ValidateCall(session.crt, session.state.display.scheme, session.state.entry);
      if (plausible) FillCallOnly(TypedCallOf(session), session.state.keyer.runMode, true);
      if (plausible &&
          EntryCompleteness(session.state.entry, session.state.keyer.runMode).CallAndExchange()) {
        // Logged now and the next entry started, as at the key: the closing
        // message keyed next speaks of this contact, and what is typed
        // meanwhile begins the next one.
        FinishEntryNow(
            session, cycle,
            CloseContact({session.crt, s.display.scheme, s.keyer}, s.contest, cycle,
                         {.message = MessageSlot::TU_OWN_CALL, .queued = true, .stateAfter = {}}));
      } else {
        SendMessage(session, cycle, " " + session.messages.Message(MessageSlot::TU_OWN_CALL));
      }
    } else if (p == PendingCommand::ENTER) {
      FinishEntryNow(session, cycle, HandleEnter(session, cycle));
    }
  }
}

}  // namespace olm
