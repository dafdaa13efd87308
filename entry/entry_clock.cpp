#include "entry/entry_clock.h"

#include "base/entry_line.h"
#include "base/text.h"
#include "clock/contest_date.h"
#include "entry/key_handlers.h"
#include "panes/rate_and_serial.h"

namespace olm {

void ClockTick(Session& session) {
  auto& s = session.state;
  // A paper log's time is the one typed in.
  if (s.contest.loggingMode == LoggingMode::WRITELOG) return;
  Crt& crt = session.crt;
  DateTime now = session.platform.clock.Now();
  if (s.display.clockRedraw || now.hour != s.display.lastShownHour) {
    if (now.hour == 0) SetDateFromClock(session.platform.clock, session.state.contest);
    s.display.lastShownHour = static_cast<std::uint16_t>(now.hour);
    s.entry.hourText = ZeroPadded(now.hour, 2);
    SelectEntryWindow(crt, kHourWindow);
    crt.Write(s.entry.hourText);
  }
  if (s.display.clockRedraw || now.minute != s.display.lastShownMinute) {
    s.display.lastShownMinute = static_cast<std::uint16_t>(now.minute);
    s.entry.minuteText = ZeroPadded(now.minute, 2);
    s.counters.rateSlot = static_cast<std::uint8_t>(now.minute % 10 + 1);
    UpdateRate(session.crt, session.state.display.scheme, session.state.counters);
    session.EntryColours();
    SelectEntryWindow(crt, kMinuteWindow);
    crt.Write(s.entry.minuteText);
  }
  if (s.display.clockRedraw || now.second != s.display.lastShownSecond) {
    s.display.lastShownSecond = static_cast<std::uint16_t>(now.second);
    s.entry.secondText = ZeroPadded(now.second, 2);
    SelectEntryWindow(crt, kSecondWindow);
    crt.Write(s.entry.secondText);
  }
  s.display.clockRedraw = false;
  PlaceEntryCursor(crt, s.entry);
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
