/*
 * Fills in the contest date, either from the clock or by letting the operator type over it in a
 * pane at the lower right, and keeps count of date changes for the operating time. Both ways of
 * setting it write the same text in the contest settings, year first with dashes between. The
 * count works apart from them, on the date it is handed and the one it remembered last.
 */
#include "clock/contest_date.h"

#include <string>

#include "base/text.h"
#include "console/pc_keys.h"
#include "screen/colours.h"
#include "screen/line_editor.h"
#include "screen/line_field.h"
#include "screen/pane.h"

namespace olm {

namespace {

// Positions count from 1: in 2004-05-01 the dashes are characters 5 and 8.
bool DateDash(std::size_t position) {
  return position == 5 || position == 8;
}
bool DateDigit(unsigned char c, std::size_t position) {
  return c >= '0' && c <= '9' && !DateDash(position);
}

// Typed over, around dashes that stay; there is no cancel and no check, and
// Backspace only moves back.
constexpr LineRules kDateRules{.capacity = 10,
                               .lastTyped = 10,
                               .accepts = DateDigit,
                               .typing = Typing::kOverwrite,
                               .fixedAt = DateDash,
                               .rightLimit = 10,
                               .endAt = 10,
                               .backspace = BackspaceKey::kMovesLeft,
                               .pad = ' ',
                               .esc = EscKey::kEnds,
                               .delKey = false};

}  // namespace

void SetDateFromClock(Clock& clock, ContestSettings& contest) {
  DateTime now = clock.Now();
  std::string year = std::to_string(now.year);
  // A clock that reports the 1900s means the 2000s.
  if (year.size() >= 4 && year[0] == '1') year = "20" + year.substr(2, 2);
  // Zero padding keeps the date at ten characters, 2004-05-01 and not 2004-5-1, so that the dashes
  // fall where DateDash expects them.
  contest.contestDate = year + "-" + ZeroPadded(now.month, 2) + "-" + ZeroPadded(now.day, 2);
}

void EditContestDate(Platform& platform, const ColourScheme& scheme, ContestSettings& contest) {
  Crt& crt = platform.crt;
  auto& date = contest.contestDate;
  OpenPane(crt, 55, 22, 79, 22, SchemeColour(scheme, SchemeEntry::kStatusBackground), 15);
  // Column 11 of a pane starting at 55 is screen column 65, so the pattern stands right under the
  // typed date.
  crt.GotoXY(11, 1);
  crt.Write("year-mm-dd");
  OpenPane(crt, 55, 21, 64, 21, kRed, kWhite);
  crt.Write(" Date :");
  // A window of its own lets draw clear the field without wiping the label.
  crt.Window(65, 21, 80, 21);
  LineEditor field(kDateRules, date.Str());
  auto draw = [&] {
    crt.ClrScr();
    crt.Write(field.text);
    crt.GotoXY(static_cast<int>(field.cursor), 1);
  };
  auto ends = [](key::PcKey k) {
    return k == key::PcKey{false, key::kEnter} || k == key::PcKey{false, key::kEsc} ||
           k == key::PcKey{false, key::kCtrlD} || k == key::PcKey{true, key::kAltQ} ||
           k == key::PcKey{true, key::kAltX};
  };
  EditLine(platform.keyboard, field, draw, ends);
  // Only an edit changes the text, so the date is the text as the field ends.
  date = field.text;
  OpenPane(crt, 55, 21, 80, 22, scheme, kStatusColours);
  UseColours(crt, scheme, kEntryColours);
}

void ApplyDateChange(Counters& counters, std::string_view date) {
  // With no earlier date nothing is added. Going from 2004-05-01 to 2004-05-03, or back again,
  // adds 24 each time, as the distance is not looked at.
  if (counters.previousContactDate > "0" && counters.previousContactDate != date)
    counters.dayOffsetHours += 24;
  counters.previousContactDate = date;
}

}  // namespace olm
