/*
 * Keeps the hourly rate and the sent serial number in the session's counters and redraws each
 * after a change. UpdateRate expects the caller to have moved rateSlot on to the new minute
 * already.
 */
#include "panes/rate_and_serial.h"

#include <numeric>

#include "base/entry_line.h"
#include "base/text.h"
#include "screen/pane.h"

namespace olm {

void UpdateRate(Session& session) {
  auto& s = session.state;
  // The slot of the new minute still holds the count of ten minutes ago.
  s.counters.hourlyRate = static_cast<std::uint16_t>(
      std::accumulate(s.counters.rateSlots.begin() + 1, s.counters.rateSlots.end(), 0) * 6);
  // Cleared only after the sum has used it. Element 0 is left out of that sum; twelve contacts in
  // the slots give 12 * 6 = 72 an hour.
  s.counters.rateSlots[s.counters.rateSlot] = 0;
  ShowRate(session);
}

void ShowRate(Session& session) {
  OpenPane(session.crt, 4, 5, 8, 5, session.state.display.scheme, kPaneColours);
  session.crt.Write(RightAligned(session.state.counters.hourlyRate, 4));
}

void StepSentNumber(Session& session, Step step) {
  auto& s = session.state;
  if (!s.contest.ownIsItalian) {
    // The number stops at 9999 and at 1 and does not wrap round.
    if (step == Step::kUp && s.counters.sentNumber < 9999) ++s.counters.sentNumber;
    if (step == Step::kDown && s.counters.sentNumber > 1) --s.counters.sentNumber;
    s.counters.sentExchange = ZeroPadded(s.counters.sentNumber, 3);
  }
  SelectEntryWindow(session.crt, kSentExchangeWindow);
  session.crt.ClrScr();
  session.crt.Write(s.counters.sentExchange);
}

}  // namespace olm
