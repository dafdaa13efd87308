#include "keyer/pending_commands.h"

#include "base/entry_completeness.h"
#include "entry/entry_clock.h"
#include "entry/key_handlers.h"
#include "keyer/messages.h"
#include "refdata/dxcc.h"

namespace olm {

// Sends what keys queued while a message was on the air.
void WorkOffPendingCommands(Logger& lg, EntryCycle& cycle) {
  auto& s = lg.state;
  while (s.pendingCommand != PendingCommand::NONE) {
    ClockTick(lg);
    PendingCommand p = s.pendingCommand;
    s.pendingCommand = PendingCommand::NONE;
    if ((p >= PendingCommand::F1 && p <= PendingCommand::F10) ||
        (p >= PendingCommand::MINUS && p <= PendingCommand::INS)) {
      SendMessage(lg, cycle, " " + lg.messages.Message(Number(p)));
      if (p == PendingCommand::F2)
        s.exchangeState = s.exchangeState >= ExchangeState::OWN_CALL_SENT
                              ? ExchangeState::REPORT_SENT
                              : ExchangeState::EXCHANGE_SENT;
    } else if (p == PendingCommand::PLUS) {
      SendMessage(lg, cycle, " " + lg.messages.Message(11));
      if (ValidateCall(lg)) {
        if (EntryCompleteness(lg).CallOnly()) {
          ResolveCall(lg, s.callText, s.neededMultShown);
          if (!s.exchangeDefault.Empty()) s.exchangeText = s.exchangeDefault;
        }
        if (EntryCompleteness(lg).CallAndExchange() && !s.stopRequested)
          s.result = MainLoopResult::LOG;
      }
    } else if (p == PendingCommand::ENTER) {
      HandleEnter(lg, cycle);
    }
  }
}

}  // namespace olm
