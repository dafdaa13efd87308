/*
 * Plays key strokes into a contest with a simulated clock and checks the log lines on disk, the
 * session's scores and the text on the screen. Without options a Contest begins at 12:00 on 20 m
 * CW as DL1ABC with serial 001; its state is set before Run, and a second Run goes on with the
 * same session. In the keys, Tab leads from the call to the exchange and + logs the contact. The
 * later tests turn to the check pane, Italian provinces, times typed by hand and the list of
 * copying mistakes.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/startup.h"
#include "refdata/stations_database.h"
#include "simulator/mistakes_list.h"
#include "tests/support/contest.h"
#include "tests/support/log_fixture.h"

namespace olm {
namespace {

using test::Contest;
using test::ContestOptions;
using test::Outcome;

TEST(Logging, AContactIsOnDiskInNinetyColumns) {
  Contest c({.start = {2004, 5, 1, 23, 59, 0, 0}, .firstSerial = 7});
  // Alt+V goes one band down, from 20 m to 40 m, hence 7000 in the line. The received 15 is filled
  // up to 015.
  c.Run("{Alt+V}JA1XYZ{Tab}15+");
  auto lines = c.QsoLines();
  ASSERT_EQ(lines.size(), 1u);
  const std::string& q = lines[0];
  EXPECT_EQ(q.size(), 90u);
  // Columns count from 1 with both ends included, so {6, 10} becomes substr(5, 5). The ranges join
  // without a gap from 1 to 90, so no character of the line goes unchecked.
  struct Column {
    std::size_t from, to;
    const char* text;
  } columns[] = {{1, 5, "QSO: "},
                 {6, 10, " 7000"},
                 {11, 11, " "},
                 {12, 13, "CW"},
                 {14, 14, " "},
                 {15, 24, "2004-05-01"},
                 {25, 25, " "},
                 {26, 29, "2359"},
                 {30, 30, " "},
                 {31, 42, "DL1ABC      "},
                 {43, 44, "  "},
                 {45, 48, "599 "},
                 {49, 52, "007 "},
                 {53, 55, "   "},
                 {56, 67, "JA1XYZ      "},
                 {68, 69, "  "},
                 {70, 73, "599 "},
                 {74, 77, "015 "},
                 {78, 79, "  "},
                 {80, 81, " 3"},
                 {82, 83, "  "},
                 {84, 87, "JA  "},
                 {88, 90, "   "}};
  for (const auto& col : columns)
    EXPECT_EQ(q.substr(col.from - 1, col.to - col.from + 1), col.text) << col.from;
}

TEST(Logging, TheNextEntryShowsTheContactTheScoreAndTheNextSerial) {
  Contest c;
  c.Run("F5ABC{Tab}7+");
  EXPECT_EQ(c.QsoLines()[0].substr(73, 4), "007 ");
  std::string row = "14  CW 12:00    F5ABC       " + std::string(" 001  007   1 F      ");
  EXPECT_EQ(c.Text(4, 20, 49), row);
  EXPECT_EQ(c.Text(33, 21, 3), "002");                                  // the next serial
  EXPECT_EQ(c.Text(18, 8, 35), "  0:00    1   0   0     1    1   0 ");  // the 20 m row
  EXPECT_EQ(c.Text(2, 11, 9), "        1");                             // 1 point x 1 mult
  // With one band worked, the totals row must repeat the 20 m row; column 19 is 13 plus the six
  // characters of " SUM  ".
  EXPECT_EQ(c.Text(13, 11, 40), " SUM  " + c.Text(19, 8, 34));          // the totals row
  EXPECT_EQ(c.Text(4, 7, 4), " 1.0");                                   // QSO/Mult
  EXPECT_EQ(c.Text(20, 21, 5), "     ");                                // a fresh entry
}

TEST(Logging, DupesAreCountedButScoreNothing) {
  Contest c;
  // The third F5ABC is typed but not logged: it is there to bring up the warning, which shows the
  // second contact, dupe though it is.
  c.Run("F5ABC{Tab}1+F5ABC{Tab}2+F5ABC");
  auto lines = c.QsoLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].substr(79, 11), " -         ");
  EXPECT_EQ(c.session().score.totals[1], 2);  // both counted
  EXPECT_EQ(c.session().score.totals[4], 1);  // one scored
  // The warning comes with the full call, with the last contact in this mode.
  EXPECT_EQ(c.Text(44, 21, 6), " DUPE ");
  EXPECT_EQ(c.Text(54, 19, 24), " Mc  MD  UTC   Sent Rcvd");
  EXPECT_EQ(c.Text(54, 20, 24), " 14  CW 12:00  002  002 ");
}

// Alt+M goes from CW to SB, and the report shrinks from 599 to 59. A new mode makes the call no
// dupe, so it earns its point, but France already counts on 20 m.
TEST(Logging, TheSameCallOnAnotherModeScoresAgainWithoutASecondMultiplier) {
  Contest c;
  c.Run("F5ABC{Tab}1+{Alt+M}F5ABC{Tab}2+");
  auto lines = c.QsoLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].substr(11, 2), "SB");
  EXPECT_EQ(lines[1].substr(44, 4), "59  ");
  EXPECT_EQ(lines[1].substr(79, 11), " 1         ");
  EXPECT_EQ(c.session().score.totals[5], 1);
}

TEST(Logging, AnotherBandIsANewMultiplier) {
  Contest c;
  c.Run("F5ABC{Tab}1+{Alt+B}F5ABC{Tab}2+");
  EXPECT_EQ(c.QsoLines()[1].substr(5, 5), "21000");
  EXPECT_EQ(c.QsoLines()[1].substr(83, 4), "F   ");
  EXPECT_EQ(c.session().score.totals[5], 2);
}

TEST(Logging, TenContactsInAMinuteShowARateOfSixtyWhenTheNextMinuteBegins) {
  Contest c;
  std::string keys;
  // The digit makes ten different calls, F0ABC to F9ABC, so that none is a dupe. A wait of 61
  // seconds passes the end of a minute from wherever it starts.
  for (int i = 0; i < 10; ++i) keys += "F" + std::to_string(i) + "ABC{Tab}1+";
  c.Run(keys + "{Wait 61000}");
  EXPECT_EQ(c.Text(4, 5, 4), "  60");
  EXPECT_EQ(c.QsoLines().size(), 10u);
}

TEST(Logging, OperatingTimeIsCreditedToTheBandOfTheContactBefore) {
  Contest c;
  // The wait is in milliseconds. Of the 25 minutes just 10 are credited, the most that one gap can
  // bring.
  c.Run("F5ABC{Tab}1+{Wait 1500000}F6ABC{Tab}1+");  // 25 minutes later
  EXPECT_EQ(c.session().state.counters.bandMinutes[4], 10);
  EXPECT_EQ(c.Text(18, 8, 6), "  0:10");
  EXPECT_EQ(c.Text(19, 11, 5), " 0:10");
}

TEST(Logging, CrossingMidnightTakesTheNewDateAndCountsTheMinute) {
  Contest c({.start = {2004, 5, 1, 23, 59, 30, 0}});
  c.state().contest.contestDate = "2004-05-01";
  // 45 seconds after 23:59:30 it is 00:00:15. Between the logged times 2359 and 0000 lies 1
  // minute, and that is credited though less has passed.
  c.Run("F5ABC{Tab}1+{Wait 45000}F6ABC{Tab}1+");
  auto lines = c.QsoLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].substr(14, 15), "2004-05-01 2359");
  EXPECT_EQ(lines[1].substr(14, 15), "2004-05-02 0000");
  EXPECT_EQ(c.session().state.counters.bandMinutes[4], 1);
}

TEST(Logging, BandsWrapAround) {
  Contest up;
  up.state().contest.band = Band::M10;
  up.Run("{Alt+B}");
  EXPECT_EQ(up.Text(4, 21, 3), "1.8");
  Contest down;
  down.state().contest.band = Band::M160;
  down.Run("{Alt+V}");
  EXPECT_EQ(down.Text(4, 21, 3), "28 ");
  EXPECT_EQ(down.state().contest.band, Band::M10);
}

// The number stops at its ends and does not wrap as the bands do: steps up from 9999 and down from
// 001 change nothing.
TEST(Logging, TheSentNumberStaysWithinItsBounds) {
  Contest top;
  top.state().counters.sentNumber = 9999;  // the main screen shows 9999 after the first step
  top.Run("{Alt+J}{Ctrl+PgUp}");
  EXPECT_EQ(top.Text(33, 21, 4), "9999");
  Contest bottom;
  bottom.Run("{Ctrl+PgDn}{Ctrl+PgDn}");
  EXPECT_EQ(bottom.Text(33, 21, 4), "001 ");
}

TEST(Logging, TheSentNumberStepsWithTheKeysTheHelpNames) {
  struct Case {
    const char* keys;
    const char* shown;
  } cases[] = {
      {"{Alt+PgUp}", "002 "},
      {"{Ctrl+PgUp}", "002 "},
      {"{Alt+J}", "002 "},
      {"{Alt+PgUp}{Alt+PgUp}{Alt+PgDn}", "002 "},
      {"{Alt+J}{Ctrl+PgDn}", "001 "},
  };
  for (const auto& c : cases) {
    Contest s;
    s.Run(c.keys);
    EXPECT_EQ(s.Text(33, 21, 4), c.shown) << c.keys;
  }
}

TEST(Logging, ACallWithoutADigitIsNotLogged) {
  Contest c;
  c.Run("FABC{Tab}1+");
  EXPECT_TRUE(c.QsoLines().empty());
  EXPECT_EQ(c.Text(47, 21, 5), "CALL?");
}

// The contact enters the session before it is written, hence a count of 1 beside an empty log. A
// count of 2 would mean that the program had gone on to G4XYZ with a contact missing on disk.
TEST(Logging, AFailedAppendEndsTheProgramInsteadOfCarryingOn) {
  Contest c;
  c.files.FailWriteNumber(1);
  Outcome end = c.Run("F5ABC{Tab}1+G4XYZ{Tab}2+");
  EXPECT_EQ(end.kind, Outcome::kFatalIoError);
  EXPECT_NE(end.error.find("DL1ABC.log"), std::string::npos);
  EXPECT_NE(end.error.find("No space left on device"), std::string::npos);
  EXPECT_TRUE(c.QsoLines().empty());
  EXPECT_EQ(c.session().qsos.QsoCount(), 1);  // stored, but the program stopped at once
}

// The contact's text and its line end are two writes. When the second fails, the text is already
// in the file and has to be taken off again, or a restart could bring back a contact whose logging
// failed. Writes are counted from FailWriteNumber on, so F5ABC's do not count.
TEST(Logging, AnAppendCutShortLeavesNoPieceOfTheContact) {
  Contest c;
  c.Run("F5ABC{Tab}1+");
  c.files.FailWriteNumber(2);  // the line end of the next contact
  Outcome end = c.Run("G4XYZ{Tab}2+");
  EXPECT_EQ(end.kind, Outcome::kFatalIoError);
  auto lines = c.LogLines();
  EXPECT_EQ(lines.back().substr(55, 5), "F5ABC");  // the log as before the append
  EXPECT_EQ(test::ContactsAfterRestart(c), 1);     // the failed contact does not come back
}

TEST(Logging, ADupeIsFoundWhenTheStationsFillSixThousandPlaces) {
  Contest c;
  std::string stations;
  // W100000 to W105999, so F5ABC is not among them. They go into the session's dupes, where the
  // worked call must still be found between 6000 others.
  for (int n = 0; n < 6000; ++n) stations += "W" + std::to_string(100000 + n) + "\r\n";
  c.WriteFile("OLM.DTA", stations);
  LoadStationsDatabase(c.session().platform, c.session().dupes);
  c.Run("F5ABC{Tab}1+F5ABC{Tab}2+");
  auto lines = c.QsoLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].substr(79, 2), " -");  // the dupe scores nothing
  EXPECT_EQ(c.session().score.totals[4], 1);
}

TEST(CheckPane, ListsPartialMatchesInTheirColours) {
  Contest one;
  one.Run("F5ABC{Tab}1+F");
  EXPECT_EQ(one.Text(54, 16, 9), "         ");  // one character shows nothing
  // F6ABC was worked on 15 m, and Alt+V returns to 20 m before F6 is typed. The call is listed all
  // the same; the colour tells that it is still free here.
  Contest c;
  c.Run("F5ABC{Tab}1+{Alt+B}F6ABC{Tab}1+{Alt+V}F6");
  EXPECT_EQ(c.Text(54, 16, 8), "F6ABC   ");
  EXPECT_EQ(c.Foreground(54, 16), 7);  // not worked on 20 m: scheme colour 11
  Contest inside;
  inside.Run("F5ABC{Tab}1+AB");
  EXPECT_EQ(inside.Text(54, 16, 8), "F5ABC   ");  // "AB" stands within the first nine
  EXPECT_EQ(inside.Foreground(54, 16), 12);       // worked on this band and mode: colour 12
}

}  // namespace
}  // namespace olm

namespace olm {
namespace {

using test::Contest;

TEST(ItalianStations, TenPointsAndEachProvinceOnceABand) {
  Contest c;
  c.Run("I1ABC{Tab}MI+I2XYZ{Tab}MI+I3QQQ{Tab}XX+I4FCA{Tab}FC+I5PSA{Tab}PS+{Alt+B}I6MIA{Tab}MI+");
  auto lines = c.QsoLines();
  ASSERT_EQ(lines.size(), 6u);
  struct Expect {
    const char* received;
    const char* score;  // points, DXCC and province columns
  } expected[] = {
      {"MI  ", "10       MI"},                           // a new province
      {"MI  ", "10         "},                           // the same province on the same band
      {"XX ?", "10         "},                           // not a province: marked
      {"FC  ", "10       FO"},                           // counted as FO, logged as typed
      {"PS  ", "10       PU"}, {"MI  ", "10       MI"},  // again on another band
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].substr(73, 4), expected[i].received) << i;
    EXPECT_EQ(lines[i].substr(79, 11), expected[i].score) << i;
  }
  // Six contacts at 10 points: the repeated MI and the unknown XX earn them too. The provinces are
  // MI, FO and PU on 20 m and MI on 15 m, and Italy itself adds no DXCC multiplier.
  EXPECT_EQ(c.session().score.totals[4], 60);
  EXPECT_EQ(c.session().score.totals[6], 4);
  EXPECT_EQ(c.session().score.totals[5], 0);
}

TEST(ItalianStations, TheRememberedProvinceIsOfferedForTheCall) {
  Contest c;
  c.Run("I1ABC{Tab}MI+{Alt+B}I1ABC{Tab}");
  EXPECT_EQ(c.Text(38, 21, 4), "MI  ");
  Contest plus;
  // With + pressed straight after the call, the remembered province fills the empty exchange; a
  // call with nothing remembered stays unlogged.
  plus.Run("I1ABC{Tab}MI+{Alt+B}I1ABC+");  // only the call: the province completes it
  ASSERT_EQ(plus.QsoLines().size(), 2u);
  EXPECT_EQ(plus.QsoLines()[1].substr(73, 4), "MI  ");
  Contest none;
  none.Run("F5ABC+");  // nothing remembered: nothing logged
  EXPECT_TRUE(none.QsoLines().empty());
}

TEST(ItalianStations, AnItalianOwnStationScoresNothingWithItalians) {
  Contest c({.ownCall = "IK2ABC"});
  // An Italian station sends its province where others send a serial, so it is set before the keys
  // run.
  c.state().counters.sentExchange = "MI";
  c.Run("I1XYZ{Tab}TO+F5ABC{Tab}12+");
  auto lines = c.QsoLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].substr(79, 11), " 0         ");
  EXPECT_EQ(lines[0].substr(48, 4), "MI  ");          // the own province is sent
  EXPECT_EQ(lines[1].substr(79, 11), " 1  F      ");  // another entity of the same continent
}

}  // namespace
}  // namespace olm

namespace olm {
namespace {

using test::Contest;

// Were 11:50 taken as the new reference, 12:30 would lie 40 minutes after it and bring 10, making
// 20 in place of 15.
TEST(Logging, AContactEarlierThanTheLastCreditsNothing) {
  Contest c({.loggingMode = LoggingMode::WRITELOG});
  c.state().entry.previousHour = "12";
  c.state().entry.previousMinute = "00";
  c.Run(
      "{Enter}F5ABC{Tab}1+25F6ABC{Tab}2+{Backspace}{Esc}1150G4XYZ{Tab}3+{Backspace}{Esc}1230"
      "K1ABC{Tab}4+");
  // 12:00, 12:25 (+10), 11:50 (earlier: nothing, the reference stays), 12:30 (+5).
  EXPECT_EQ(c.session().state.counters.bandMinutes[4], 15);
}

TEST(MistakesList, EachCopyingMistakeIsALine) {
  Contest c({.loggingMode = LoggingMode::CW_PLAY});
  // The list has to be open before a contact is logged. What the caller really sent is set by
  // hand, as the typed text is compared with it: F5XZ against F5XYZ and 013 against 012, so one
  // contact gives two lines.
  OpenMistakesList(c.session().platform.files, c.session().state.contest);
  c.cycle.caller.callerCheckCall = "F5XYZ";
  c.cycle.caller.callerNumber = "012";
  c.Run("F5XZ{Tab}13+");
  std::string list = c.ReadFile("DL1ABC.ubn");
  EXPECT_NE(list.find("14  CW 12:00 F5XZ         001 013    F5XYZ sent 012 \r\n"),
            std::string::npos)
      << list;
  EXPECT_NE(list.find("14  CW 12:00 F5XZ         001 013    Station: F5XYZ       \r\n"),
            std::string::npos)
      << list;
  EXPECT_EQ(c.QsoLines().size(), 1u);  // logged all the same
}

}  // namespace
}  // namespace olm
