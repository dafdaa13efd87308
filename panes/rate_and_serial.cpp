#include "panes/rate_and_serial.h"

#include <numeric>

#include "base/entry_line.h"
#include "base/text.h"
#include "screen/pane.h"

namespace olm {

void UpdateRate(Logger& lg) {
  auto& s = lg.state;
  // The slot of the new minute still holds the count of ten minutes ago.
  s.hourlyRate = static_cast<std::uint16_t>(
      std::accumulate(s.rateSlots.begin() + 1, s.rateSlots.end(), 0) * 6);
  s.rateSlots[s.rateSlot] = 0;
  ShowRate(lg);
}

void ShowRate(Logger& lg) {
  OpenPane(lg.crt, 4, 5, 8, 5, lg.state.scheme, kPaneColours);
  lg.crt.Write(RightAligned(lg.state.hourlyRate, 4));
}

void StepSentNumber(Logger& lg, Step step) {
  auto& s = lg.state;
  if (!s.ownIsItalian) {
    if (step == Step::kUp && s.sentNumber < 9999) ++s.sentNumber;
    if (step == Step::kDown && s.sentNumber > 1) --s.sentNumber;
    s.sentExchange = ZeroPadded(s.sentNumber, 3);
  }
  SelectEntryWindow(lg.crt, kSentExchangeWindow);
  lg.crt.ClrScr();
  lg.crt.Write(s.sentExchange);
}

}  // namespace olm
