/*
 * Empties the queue left behind by keys pressed during a message. Each pass takes one thing: first
 * the message of a contact just closed, then the single pending command, which is turned into a
 * message, a closing or the Enter action. Because sending can queue another command, the loop goes
 * round until nothing is waiting.
 */
#include "keyer/pending_commands.h"

#include "base/entry_completeness.h"
#include "entry/entry_clock.h"
#include "entry/key_handlers.h"
#include "keyer/closing.h"
#include "keyer/messages.h"
#include "keyer/sending_keys.h"
#include "refdata/dxcc.h"

namespace olm {

void WorkOffPendingCommands(Session& session, EntryCycle& cycle) {
  auto& s = session.state;
  for (;;) {
    // A contact closed while a message was on the air: its message first.
    if (cycle.closing.message) {
      ClockTick(session);
      KeyClosingMessage(session, cycle);
      continue;
    }
    // Tested after the closing message, so that one still goes out when the main loop is to be
    // left, while a pending command then stays unhandled.
    if (s.keyer.pendingCommand == PendingCommand::NONE || cycle.result != MainLoopResult::STAY)
      return;
    ClockTick(session);
    PendingCommand p = s.keyer.pendingCommand;
    // Emptied before the command runs: clearing it afterwards would wipe out a command queued
    // during the message it sends.
    s.keyer.pendingCommand = PendingCommand::NONE;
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
      // The entry is judged complete only after FillCallOnly has run, and that runs only for a
      // call that passed ValidateCall.
      const bool plausible = ValidateCall(session);
      if (plausible) FillCallOnly(session, true);
      if (plausible &&
          EntryCompleteness(session.state.entry, session.state.keyer.runMode).CallAndExchange()) {
        CloseContact(session, cycle,
                     {.message = MessageSlot::TU_OWN_CALL, .queued = true, .stateAfter = {}});
      } else {
        SendMessage(session, cycle, " " + session.messages.Message(MessageSlot::TU_OWN_CALL));
      }
    } else if (p == PendingCommand::ENTER) {
      HandleEnter(session, cycle);
    }
  }
}

}  // namespace olm
