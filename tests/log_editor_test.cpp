#include <gtest/gtest.h>

#include <string>

#include "app/session_parts.h"
#include "base/text.h"
#include "log/log_loader.h"
#include "tests/support/contest.h"
#include "tests/support/log_fixture.h"

namespace olm {
namespace {

using test::Contest;

// Three contacts on 20 m CW: serials 001..003 sent, 007, 015, 123 received.
constexpr const char* kThree = "F5ABC{Tab}7+JA1XYZ{Tab}15+K1ABC{Tab}123+";

std::string Calls(const Contest& c) {
  std::string out;
  for (const auto& call : test::CallsIn(c.ReadFile(c.LogName()))) out += call + " ";
  return out;
}

TEST(EditLog, ShowsTheLastContactsAndSelectsTheLast) {
  Contest c;
  c.Run(std::string(kThree) + "{Alt+E}");
  EXPECT_EQ(c.Text(4, 14, 47), std::string(47, ' '));  // four blank rows above three contacts
  EXPECT_EQ(c.Text(20, 20, 5), "K1ABC");
  EXPECT_EQ(c.Background(10, 20), 7);
  EXPECT_EQ(c.crt.CursorColumn(), 20);  // on the call of the last contact
  EXPECT_EQ(c.crt.CursorRow(), 20);
}

TEST(EditLog, NavigationKeepsWithinTheContacts) {
  Contest c;
  c.Run(std::string(kThree) + "{Alt+E}{PgUp}X");  // PgUp selects contact 1
  EXPECT_EQ(c.crt.CursorRow(), 18);
  Contest up;
  up.Run(std::string(kThree) + "{Alt+E}{Up}{Up}{Up}{Up}");  // Up on contact 1 does nothing
  EXPECT_EQ(up.crt.CursorRow(), 18);
  Contest down;
  down.Run(std::string(kThree) + "{Alt+E}{Down}DL1");  // Down on the last closes the editor
  EXPECT_EQ(down.Text(20, 21, 3), "DL1");
}

TEST(EditLog, CtrlYDeletesTheContactAndTheSerialGoesBack) {
  Contest c;
  c.Run(std::string(kThree) + "{Alt+E}{Ctrl+Y}{Enter}");
  EXPECT_EQ(Calls(c), "F5ABC JA1XYZ ");
  EXPECT_EQ(c.session().qsos.QsoCount(), 2);
  EXPECT_EQ(c.Text(33, 21, 3), "003");  // 004 would be next; the deleted 003 is sent again
  EXPECT_EQ(test::CallsIn(c.ReadFile("DL1ABC.bak")).size(), 3u);  // the backup has all three
}

TEST(EditLog, AfterADeleteTheSelectionStaysOnTheContactMovedTo) {
  struct Case {
    const char* keys;
    const char* left;  // the calls in the working log after the editor
  } cases[] = {
      // Up from a cleared contact stays on the one above it: the next Ctrl+Y deletes F5ABC.
      {"{Up}{Ctrl+Y}{Up}{Ctrl+Y}{Enter}", "K1ABC "},
      // Down from it moves on to the one below: K1ABC goes next.
      {"{PgUp}{Down}{Ctrl+Y}{Down}{Ctrl+Y}{Enter}", "F5ABC "},
  };
  for (const Case& t : cases) {
    Contest c;
    c.Run(std::string(kThree) + "{Alt+E}" + t.keys);
    EXPECT_EQ(Calls(c), t.left) << t.keys;
  }
}

TEST(EditLog, EditedFieldsAreStoredAndScoredAgain) {
  struct Case {
    const char* keys;  // typed in the editor on the last contact (K1ABC, 123)
    std::size_t column;
    const char* text;  // in its line of the working log
  } cases[] = {
      {"{Home}2{Enter}", 6, " 1800"},                      // band 24 names no band: band 1
      {"{Home}{Right}{Right}{Right}SW{Enter}", 12, "SB"},  // S and W: SSB
      {"{Home}{Right}{Right}{Right}R{Enter}", 12, "CW"},   // R cannot be typed
      {"{End}{Backspace}{Backspace}{Backspace}5{Enter}", 74, "005 "},
      {"{Home}{Right}{Right}{Right}{Right}{Right}{Right}{Right}09{Enter}", 28, "09"},  // minute
  };
  for (const auto& e : cases) {
    Contest c;
    c.Run(std::string(kThree) + "{Alt+E}" + e.keys);
    auto lines = c.QsoLines();
    ASSERT_EQ(lines.size(), 3u) << e.keys;
    EXPECT_EQ(lines[2].substr(e.column - 1, std::string(e.text).size()), e.text) << e.keys;
  }
  Contest band;
  band.Run(std::string(kThree) + "{Alt+E}{Home}2{Enter}");
  EXPECT_EQ(band.session().score.perBand[1][1], 1);
  EXPECT_EQ(band.session().score.perBand[4][1], 2);
}

TEST(EditLog, EmptyingTheCallShiftsTheFieldsLeft) {
  Contest c;
  c.Run(std::string(kThree) + "{Alt+E}{Del}{Del}{Del}{Del}{Del}{Enter}");
  auto lines = c.QsoLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2].substr(55, 12), "003         ");  // the sent exchange became the call
  EXPECT_EQ(lines[2].substr(48, 4), "123 ");
  EXPECT_EQ(lines[2].substr(73, 4), "?   ");
}

TEST(EditLog, AfterARewriteDupesShowD) {
  Contest c;
  c.Run("F5ABC{Tab}1+F5ABC{Tab}2+K1ABC{Tab}3+{Alt+Y}");
  auto lines = c.QsoLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].substr(79, 2), " D");
}

TEST(DeleteAndUndelete, TheLastContactComesBackWithItsScore) {
  Contest c;
  c.Run(std::string(kThree) + "{Alt+Y}");
  EXPECT_EQ(Calls(c), "F5ABC JA1XYZ ");
  EXPECT_EQ(c.session().score.totals[4], 4);
  Contest d;
  d.Run(std::string(kThree) + "{Alt+Y}{Alt+U}");
  EXPECT_EQ(Calls(d), "F5ABC JA1XYZ K1ABC ");
  EXPECT_EQ(d.session().score.totals[4], 7);
  EXPECT_EQ(d.Text(33, 21, 3), "004");
  EXPECT_EQ(d.Text(20, 20, 5), "K1ABC");  // back in the recent contacts
  Contest again;
  again.Run(std::string(kThree) + "{Alt+Y}{Alt+U}{Alt+U}");  // a second undelete does nothing
  EXPECT_EQ(Calls(again), "F5ABC JA1XYZ K1ABC ");
}

TEST(DeleteAndUndelete, TwoDeletesAndOneUndeleteBringBackTheSecond) {
  Contest c;
  c.Run(std::string(kThree) + "{Alt+Y}{Alt+Y}{Alt+U}");
  EXPECT_EQ(Calls(c), "F5ABC JA1XYZ ");
  EXPECT_EQ(c.session().qsos.QsoCount(), 2);
}

TEST(DeleteAndUndelete, OperatingTimeSurvivesARewrite) {
  Contest c;
  c.Run("F5ABC{Tab}1+{Wait 300000}F6ABC{Tab}2+{Wait 120000}F8ABC{Tab}3+{Alt+Y}");
  EXPECT_EQ(c.session().state.counters.bandMinutes[4], 5);
}

TEST(DeleteAndUndelete, ContactsBeyondFiveThousandAreKeptThroughCorrectionsAndARestart) {
  Contest c;
  std::vector<std::string> lines;
  for (int n = 1; n <= 5000; ++n)
    lines.push_back(test::QsoLine("14000", "CW", "2004-05-01", "1200", ZeroPadded(n, 3),
                                  "F" + std::to_string(n % 10) + "A" + ZeroPadded(n, 4), "001"));
  c.WriteFile("DL1ABC.log", test::LogFile(lines));
  ReadLogHeader(c.session().platform, c.session().state.contest);
  LoadWorkingLog(LogLoadOf(c.session()));
  ASSERT_EQ(c.session().qsos.QsoCount(), 5000);

  c.Run("K1XYZ{Tab}1+");
  EXPECT_EQ(c.session().qsos.QsoCount(), 5001);
  EXPECT_EQ(c.Text(20, 20, 5), "K1XYZ");  // shown with the recent contacts
  c.Run("{Alt+Y}");                       // deletes the 5001st, and only it
  auto calls = test::CallsIn(c.ReadFile(c.LogName()));
  ASSERT_EQ(calls.size(), 5000u);
  EXPECT_EQ(calls.back(), "F0A5000");
  c.Run("{Alt+U}");
  calls = test::CallsIn(c.ReadFile(c.LogName()));
  ASSERT_EQ(calls.size(), 5001u);
  EXPECT_EQ(calls.back(), "K1XYZ");
  EXPECT_EQ(test::ContactsAfterRestart(c), 5001);
}

}  // namespace
}  // namespace olm
