#include "panes/rate_and_serial.h"

#include <numeric>

#include "base/entry_line.h"
#include "base/text.h"
#include "screen/pane.h"

namespace olm {

void UpdateRate(Logger& lg) {
  auto& s = lg.state;
  // The slot of the new minute still holds the count of ten minutes ago.
  s.counters.hourlyRate = static_cast<std::uint16_t>(
      std::accumulate(s.counters.rateSlots.begin() + 1, s.counters.rateSlots.end(), 0) * 6);
  s.counters.rateSlots[s.counters.rateSlot] = 0;
  ShowRate(lg);
}

void ShowRate(Logger& lg) {
  OpenPane(lg.crt, 4, 5, 8, 5, lg.state.display.scheme, kPaneColours);
  lg.crt.Write(RightAligned(lg.state.counters.hourlyRate, 4));
}

void StepSentNumber(Logger& lg, Step step) {
  auto& s = lg.state;
  if (!s.contest.ownIsItalian) {
    if (step == Step::kUp && s.counters.sentNumber < 9999) ++s.counters.sentNumber;
    if (step == Step::kDown && s.counters.sentNumber > 1) --s.counters.sentNumber;
    s.counters.sentExchange = ZeroPadded(s.counters.sentNumber, 3);
  }
  SelectEntryWindow(lg.crt, kSentExchangeWindow);
  lg.crt.ClrScr();
  lg.crt.Write(s.counters.sentExchange);
}

}  // namespace olm
