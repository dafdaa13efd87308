#include "keyer/pending_commands.h"

#include "base/entry_completeness.h"
#include "entry/entry_line.h"
#include "entry/key_handlers.h"
#include "keyer/messages.h"
#include "refdata/dxcc.h"

namespace olm {

void WorkOffPendingCommands(Logger& lg, EntryCycle& cycle) {
  auto& s = lg.state;
  while (s.pendingCommand != 0) {
    ClockTick(lg);
    std::uint8_t p = s.pendingCommand;
    s.pendingCommand = 0;
    if ((p >= 1 && p <= 10) || (p >= 12 && p <= 15)) {
      SendMessage(lg, " " + lg.messages.Message(p));
      if (p == 2) s.exchangeState = s.exchangeState >= OWN_CALL_SENT ? REPORT_SENT : EXCHANGE_SENT;
    } else if (p == 11) {
      SendMessage(lg, " " + lg.messages.Message(11));
      if (ValidateCall(lg)) {
        std::uint8_t c = EntryCompleteness(lg);
        if (c == 1 || c == 5) {
          ResolveCall(lg, s.callText, s.neededMultShown);
          if (!s.exchangeDefault.Empty()) s.exchangeText = s.exchangeDefault;
        }
        c = EntryCompleteness(lg);
        if ((c == 3 || c == 7) && !s.stopRequested) s.result = LOG;
      }
    } else if (p == 20) {
      HandleEnter(lg, cycle);
    }
  }
}

}  // namespace olm
