/*
 * Keeps the time on the entry line in step with the clock and then puts the cursor back in the
 * current field. ClockTick compares each part with the value last shown and rewrites the parts
 * that differ, or all three when clockRedraw is set. LogQso takes the stored hour and minute as
 * the contact's time.
 */
#include "entry/entry_clock.h"

#include "base/entry_line.h"
#include "base/text.h"
#include "clock/contest_date.h"
#include "entry/key_handlers.h"
#include "panes/rate_and_serial.h"
#include "screen/pane.h"

namespace olm {

void ClockTick(const EntryClock& tick) {
  Display& display = tick.display;
  EntryLine& entry = tick.entry;
  // A paper log's time is the one typed in.
  if (tick.contest.loggingMode == LoggingMode::WRITELOG) return;
  Crt& crt = tick.crt;
  DateTime now = tick.clock.Now();
  // ResetScoreCounters sets lastShownHour to 25, which matches no hour and so forces this part.
  if (display.clockRedraw || now.hour != display.lastShownHour) {
    if (now.hour == 0) SetDateFromClock(tick.clock, tick.contest);
    display.lastShownHour = static_cast<std::uint16_t>(now.hour);
    entry.hourText = ZeroPadded(now.hour, 2);
    SelectEntryWindow(crt, kHourWindow);
    crt.Write(entry.hourText);
  }
  if (display.clockRedraw || now.minute != display.lastShownMinute) {
    display.lastShownMinute = static_cast<std::uint16_t>(now.minute);
    entry.minuteText = ZeroPadded(now.minute, 2);
    // The last digit of the minute picks slot 1 to 10: minute 37 gives 8, minute 40 gives 1.
    tick.counters.rateSlot = static_cast<std::uint8_t>(now.minute % 10 + 1);
    UpdateRate(crt, display.scheme, tick.counters);
    UseColours(crt, display.scheme, kEntryColours);
    SelectEntryWindow(crt, kMinuteWindow);
    crt.Write(entry.minuteText);
  }
  if (display.clockRedraw || now.second != display.lastShownSecond) {
    display.lastShownSecond = static_cast<std::uint16_t>(now.second);
    entry.secondText = ZeroPadded(now.second, 2);
    SelectEntryWindow(crt, kSecondWindow);
    crt.Write(entry.secondText);
  }
  // Cleared after all three parts have tested it; cleared sooner, the later ones would miss the
  // redraw.
  display.clockRedraw = false;
  PlaceEntryCursor(crt, entry);
}

void PlaceEntryCursor(Crt& crt, const EntryLine& entry) {
  if (entry.currentField == EntryField::CALL) {
    SelectCallField(crt);
  } else {
    SelectExchangeField(crt);
  }
  crt.GotoXY(entry.cursorPos, 1);
}

}  // namespace olm
