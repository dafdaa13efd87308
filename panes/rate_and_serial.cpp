/*
 * Turns per-minute contact counts into an hourly rate and steps the sent serial number, painting
 * each result as soon as it changes.
 */
#include "panes/rate_and_serial.h"

#include <numeric>

#include "base/entry_line.h"
#include "base/text.h"
#include "screen/pane.h"

namespace olm {

void UpdateRate(Crt& crt, const ColourScheme& scheme, Counters& counters) {
  // The slot of the new minute still holds the count of ten minutes ago.
  counters.hourlyRate = static_cast<std::uint16_t>(
      std::accumulate(counters.rateSlots.begin() + 1, counters.rateSlots.end(), 0) * 6);
  // Cleared only after the sum above, which still needs the old count: 25 contacts in the slots
  // give a rate of 150.
  counters.rateSlots[counters.rateSlot] = 0;
  ShowRate(crt, scheme, counters);
}

void ShowRate(Crt& crt, const ColourScheme& scheme, const Counters& counters) {
  OpenPane(crt, 4, 5, 8, 5, scheme, kPaneColours);
  crt.Write(RightAligned(counters.hourlyRate, 4));
}

// The number stays within 1..9999: a step past either end changes nothing, but the exchange is
// painted again all the same. The number 7 becomes "007".
void StepSentNumber(Crt& crt, const ContestSettings& contest, Counters& counters, Step step) {
  if (!contest.ownIsItalian) {
    if (step == Step::kUp && counters.sentNumber < 9999) ++counters.sentNumber;
    if (step == Step::kDown && counters.sentNumber > 1) --counters.sentNumber;
    counters.sentExchange = ZeroPadded(counters.sentNumber, 3);
  }
  SelectEntryWindow(crt, kSentExchangeWindow);
  crt.ClrScr();
  crt.Write(counters.sentExchange);
}

}  // namespace olm
