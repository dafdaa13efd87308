#include "clock/contest_date.h"

#include <string>

#include "core/text.h"
#include "platform/pc_keys.h"
#include "screen/toolkit/pane.h"

namespace olm {

void SetDateFromClock(Logger& lg) {
  DateTime now = lg.platform.clock.Now();
  std::string year = std::to_string(now.year);
  // A clock that reports the 1900s means the 2000s.
  if (year.size() >= 4 && year[0] == '1') year = "20" + year.substr(2, 2);
  lg.state.contestDate = year + "-" + ZeroPadded(now.month, 2) + "-" + ZeroPadded(now.day, 2);
}

void EditContestDate(Logger& lg) {
  Crt& crt = lg.crt;
  auto& date = lg.state.contestDate;
  Keyboard& keys = lg.platform.keyboard;
  OpenPane(crt, 55, 22, 79, 22, lg.Scheme(0), 15);
  crt.GotoXY(11, 1);
  crt.Write("year-mm-dd");
  OpenPane(crt, 55, 21, 64, 21, 4, 15);
  crt.Write(" Date :");
  crt.Window(65, 21, 80, 21);
  int c = 1;
  for (bool done = false; !done;) {
    crt.ClrScr();
    crt.Write(date);
    crt.GotoXY(c, 1);
    std::uint8_t k = keys.ReadKey();
    if (k == 0) {
      switch (keys.ReadKey()) {
        case key::kHome:
          c = 1;
          break;
        case key::kEnd:
          c = 10;
          break;
        case key::kLeft:
          if (c > 1) --c;
          break;
        case key::kRight:
          if (c < 10) ++c;
          break;
        case key::kAltQ:
        case key::kAltX:
          done = true;
          break;
        default:
          break;
      }
      continue;
    }
    if (k >= '0' && k <= '9' && c != 5 && c != 8 && c <= 10) {
      std::string text = PadRight(date, 10);
      text[static_cast<std::size_t>(c - 1)] = static_cast<char>(k);
      date = text;
      ++c;
      if (c == 5 || c == 8) ++c;
    } else if (k == key::kBackspace) {
      if (c > 1) --c;
    } else if (k == key::kEnter || k == key::kEsc || k == key::kCtrlD) {
      done = true;
    }
  }
  OpenPane(crt, 55, 21, 80, 22, lg.Scheme(0), lg.Scheme(7));
  lg.EntryColours();
}

void ApplyDateChange(Logger& lg, std::string_view date) {
  auto& s = lg.state;
  if (s.previousContactDate > "0" && s.previousContactDate != date) s.dayOffsetHours += 24;
  s.previousContactDate = date;
}

}  // namespace olm
