#include <gtest/gtest.h>

#include <string>

#include "clock/contest_date.h"
#include "keyer/morse.h"
#include "tests/support/contest.h"

namespace olm {
namespace {

using test::Contest;
using test::ContestOptions;

// WRITELOG with a previous contact at hh:mm.
struct PaperLog : Contest {
  PaperLog(const char* hour, const char* minute) : Contest({.loggingMode = LoggingMode::WRITELOG}) {
    state().entry.previousHour = hour;
    state().entry.previousMinute = minute;
  }
};

TEST(TimeEntry, AnEarlierMinuteInTheSameHourMovesTheHourOnWithTheAlert) {
  PaperLog after("12", "58");
  after.Run("03");
  EXPECT_EQ(after.Text(11, 21, 5), "13:03");
  EXPECT_EQ(after.speaker.Tones().size(), 6u);  // the alert

  PaperLog same("12", "58");
  same.Run("59");
  EXPECT_EQ(same.Text(11, 21, 5), "12:59");
  EXPECT_TRUE(same.speaker.Tones().empty());
}

TEST(TimeEntry, TheHourTakesOnlyRealHours) {
  struct Case {
    const char* keys;
    const char* hour;
  } cases[] = {
      {"{Backspace}{Esc}24", "2 "},  // 24 is refused
      {"{Backspace}{Esc}19", "19"}, {"{Backspace}{Esc}0{Tab}", "00"},
      {"{Backspace}{Esc}23", "23"}, {"{Backspace}{Esc}7", "  "},  // no hour begins with 7
      {"{Backspace}{Esc}07", "07"},
  };
  for (const auto& c : cases) {
    PaperLog log("12", "58");
    log.Run(c.keys);
    EXPECT_EQ(log.Text(11, 21, 2), c.hour) << c.keys;
  }
}

TEST(TimeEntry, AWrongKeyBeepsAndTheFieldKeepsItsContent) {
  PaperLog log("12", "58");
  log.Run("1X");
  EXPECT_EQ(log.Text(14, 21, 2), "1 ");
  ASSERT_EQ(log.speaker.Tones().size(), 1u);
  EXPECT_EQ(log.speaker.Tones()[0], (std::pair<int, std::int64_t>{770, 50}));
}

TEST(TimeEntry, TheFirstContactOfAPaperLogAsksForTheHour) {
  PaperLog log("??", "??");
  log.Run("0905DL1XYZ{Tab}5+");
  ASSERT_EQ(log.QsoLines().size(), 1u);
  EXPECT_EQ(log.QsoLines()[0].substr(25, 4), "0905");
  EXPECT_TRUE(log.speaker.Tones().empty());
}

TEST(TimeEntry, AfterEachContactTheTimeComesFirstWithThePreviousHour) {
  PaperLog log("10", "30");
  log.Run("31F5ABC{Tab}1+{Enter}G4XYZ{Tab}2+");
  auto lines = log.QsoLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].substr(25, 4), "1031");
  EXPECT_EQ(lines[1].substr(25, 4), "1031");  // Enter keeps the previous minute
}

TEST(TimeEntry, ACompletedMinuteShowsAsItWillBeLogged) {
  struct Case {
    const char* keys;
    const char* shown;
  } cases[] = {
      {"5{Tab}", "10:05"},       {"5{Enter}", "10:05"},
      {"{Tab}", "10:03"},  // the previous contact's minute
      {"{Esc}{Enter}", "10:03"}, {"42", "10:42"},
  };
  for (const auto& c : cases) {
    PaperLog log("10", "03");
    log.Run(c.keys);
    EXPECT_EQ(log.Text(11, 21, 5), c.shown) << c.keys;
    EXPECT_EQ(log.crt.CursorColumn(), 20) << c.keys;  // on in the call field
  }
}

// A paper log is typed in after the event: a closing key logs the typed time
// at once, keys and sounds nothing, and the clock never reaches the entry line.
TEST(TimeEntry, EveryClosingKeyLogsTheTypedTimeAtOnceWithNothingOnTheAir) {
  for (const char* key : {"+", "-", "{Enter}"}) {
    PaperLog log("19", "03");  // the PC's clock says 12:00
    BuildMorseTable(log.session().morse);
    log.session().messages.messages[11] = "TU $ TEST";
    log.session().messages.messages[12] = "TU 5NN #";
    log.session().messages.messages[2] = "@ 5NN #";
    log.keyerPort.Open(LinesOn(KeyerLines::kSerial, "/dev/ttyS0"), {});
    const std::size_t writesBefore = log.keyerPort.Writes().size();
    log.Run(std::string("05F5ABC{Tab}1{F2}") + key);
    ASSERT_EQ(log.QsoLines().size(), 1u) << key;
    EXPECT_EQ(log.QsoLines()[0].substr(25, 4), "1905") << key;
    EXPECT_TRUE(log.speaker.Tones().empty()) << key;
    EXPECT_EQ(log.keyerPort.Writes().size(), writesBefore) << key;
    EXPECT_EQ(log.time.SleptMs(), 0) << key;
    // The next contact's time entry offers the typed hour, not the clock's.
    EXPECT_EQ(log.Text(11, 21, 3), "19:") << key;
  }
}

// The time fields' Alt+E and Alt+X are the main loop's own: the log editor,
// where the contact just logged is emptied and so deleted, and the question
// before the exit.
TEST(TimeEntry, AltEOpensTheLogEditorAndAltXAsksBeforeTheExit) {
  PaperLog edit("10", "30");
  edit.Run("31F5ABC{Tab}1+{Alt+E}{Ctrl+Y}{Enter}");
  EXPECT_TRUE(edit.QsoLines().empty());

  PaperLog exit("10", "30");
  exit.Run("{Alt+X}");
  std::string screen;
  for (int y = 1; y <= 25; ++y) screen += exit.Row(y);
  EXPECT_NE(screen.find("Do you really want to EXIT?"), std::string::npos);
}

TEST(TimeEntry, TheLastHelpPageShowsEveryLine) {
  PaperLog log("10", "30");
  log.Run("{Alt+H}{PgDn}{PgDn}");  // lines 32 to 48
  EXPECT_EQ(log.Text(54, 2, 16), " Ctrl+T  Set UTC");
  EXPECT_EQ(log.Text(54, 3, 25), "  (only in WriteLog mode)");
  EXPECT_EQ(log.Text(54, 18, 27), "   *      Half-baud sending");  // fills its row
}

TEST(TimeEntry, MidnightInAPaperLogAsksForTheNewDate) {
  PaperLog log("23", "58");
  log.state().contest.contestDate = "2004-05-01";
  log.Run("03");  // 00:03: the day has turned
  EXPECT_EQ(log.Text(11, 21, 5), "00:03");
  EXPECT_EQ(log.Text(56, 21, 6), "Date :");
  EXPECT_EQ(log.Text(65, 21, 10), "2004-05-01");
  EXPECT_EQ(log.Text(65, 22, 10), "year-mm-dd");

  PaperLog typed("23", "58");
  typed.state().contest.contestDate = "2004-05-01";
  typed.Run("03{Home}20040502{Enter}F5ABC{Tab}1+");
  ASSERT_EQ(typed.QsoLines().size(), 1u);
  EXPECT_EQ(typed.QsoLines()[0].substr(14, 15), "2004-05-02 0003");
}

TEST(ContestDate, DigitsAreTypedOverAroundTheDashesAndBackspaceOnlyMovesBack) {
  PaperLog log("10", "30");
  log.state().contest.contestDate = "2004-05-01";
  // 2026 skips the dash; two Backspaces and Del delete nothing; 7 mends the
  // year; a letter is refused.
  log.Run("31{Ctrl+D}2026{Backspace}{Backspace}{Del}712x31{Enter}");
  EXPECT_EQ(log.state().contest.contestDate, "2027-12-31");
}

TEST(ContestDate, TheClockGivesTheDate) {
  struct Case {
    DateTime now;
    const char* date;
  } cases[] = {{{2004, 5, 1, 0, 0, 0, 0}, "2004-05-01"},
               {{1904, 5, 1, 0, 0, 0, 0}, "2004-05-01"},
               {{2027, 3, 9, 0, 0, 0, 0}, "2027-03-09"}};
  for (const auto& c : cases) {
    Contest log({.start = c.now});
    SetDateFromClock(log.session().platform.clock, log.session().state.contest);
    EXPECT_EQ(log.state().contest.contestDate, c.date);
  }
}

TEST(ContestDate, EveryChangeOfDateAddsADay) {
  Contest log;
  auto& s = log.state();
  for (const char* date : {"2004-05-01", "2004-05-02", "2004-05-01", "2004-05-01"})
    ApplyDateChange(log.session().state.counters, date);
  EXPECT_EQ(s.counters.dayOffsetHours, 48);
}

TEST(Notes, ANoteIsWrittenWithTheCallOfTheEntryLine) {
  Contest c;
  c.Run("DL5X{Alt+R}QRM on 14025{Enter}");
  EXPECT_EQ(c.ReadFile("DL1ABC.NOT"), "DL5X        QRM on 14025\r\n");
  EXPECT_EQ(c.Text(3, 22, 3), "\xc4\xc4\xc4");  // the frame line is back
}

TEST(Notes, ANoteKeepsFortyThreeCharactersAsTyped) {
  Contest c;
  // The 44th x is refused; Ab inserted at the start of a full note drops its
  // last character; the letters keep their case.
  c.Run("DL5X{Alt+R}" + std::string(44, 'x') +
        "{Home}{Del}Ab{End}{Backspace}{Left}{Right}z{Enter}");
  EXPECT_EQ(c.ReadFile("DL1ABC.NOT"), "DL5X        Ab" + std::string(40, 'x') + "z\r\n");
}

TEST(Notes, EscOrAnEmptyNoteWritesNothing) {
  Contest c;
  c.Run("{Alt+R}lost{Esc}{Alt+R}{Enter}");
  EXPECT_FALSE(c.FileExists("DL1ABC.NOT"));
}

}  // namespace
}  // namespace olm
