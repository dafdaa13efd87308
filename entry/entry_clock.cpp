#include "entry/entry_clock.h"

#include "base/entry_line.h"
#include "base/text.h"
#include "clock/contest_date.h"
#include "entry/key_handlers.h"
#include "panes/rate_and_serial.h"

namespace olm {

void ClockTick(Logger& lg) {
  auto& s = lg.state;
  // A paper log's time is the one typed in.
  if (s.loggingMode == LoggingMode::WRITELOG) return;
  Crt& crt = lg.crt;
  DateTime now = lg.platform.clock.Now();
  if (s.clockRedraw || now.hour != s.lastShownHour) {
    if (now.hour == 0) SetDateFromClock(lg);
    s.lastShownHour = static_cast<std::uint16_t>(now.hour);
    s.hourText = ZeroPadded(now.hour, 2);
    SelectEntryWindow(crt, kHourWindow);
    crt.Write(s.hourText);
  }
  if (s.clockRedraw || now.minute != s.lastShownMinute) {
    s.lastShownMinute = static_cast<std::uint16_t>(now.minute);
    s.minuteText = ZeroPadded(now.minute, 2);
    s.rateSlot = static_cast<std::uint8_t>(now.minute % 10 + 1);
    UpdateRate(lg);
    lg.EntryColours();
    SelectEntryWindow(crt, kMinuteWindow);
    crt.Write(s.minuteText);
  }
  if (s.clockRedraw || now.second != s.lastShownSecond) {
    s.lastShownSecond = static_cast<std::uint16_t>(now.second);
    s.secondText = ZeroPadded(now.second, 2);
    SelectEntryWindow(crt, kSecondWindow);
    crt.Write(s.secondText);
  }
  s.clockRedraw = false;
  PlaceEntryCursor(lg);
}

void PlaceEntryCursor(Logger& lg) {
  if (lg.state.currentField == EntryField::CALL) {
    SelectCallField(lg);
  } else {
    SelectExchangeField(lg);
  }
  lg.crt.GotoXY(lg.state.cursorPos, 1);
}

}  // namespace olm
