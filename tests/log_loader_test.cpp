#include "log/log_loader.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/program_end.h"
#include "tests/support/log_fixture.h"

namespace olm {
namespace {

using test::LoadLogOf;
using test::LogFile;
using test::QsoLine;
using test::Scenario;

std::vector<std::string> ThreeContacts() {
  return {QsoLine("14000", "CW", "2004-05-01", "1200", "040", "F5ABC", "007"),
          QsoLine("14000", "CW", "2004-05-01", "1201", "041", "JA1XYZ", "15"),
          QsoLine("21000", "SB", "2004-05-01", "1230", "042 ", "F5ABC", "123")};
}

TEST(LoadLog, ReplaysEveryContactAndDropsTheTrailer) {
  Scenario s;
  std::string earlier = LogFile(ThreeContacts());
  s.WriteFile("DL1ABC.log", earlier);
  Logger& lg = s.logger();
  LoadLogOf(s, lg, "DL1ABC");
  EXPECT_EQ(lg.qsos.QsoCount(), 3);
  EXPECT_EQ(s.ReadFile("DL1ABC.bak"), earlier);  // the earlier log, kept whole
  std::string now = s.ReadFile("DL1ABC.log");
  EXPECT_EQ(now.find("END-OF-LOG:"), std::string::npos);
  EXPECT_EQ(test::CallsIn(now), (std::vector<std::string>{"F5ABC", "JA1XYZ", "F5ABC"}));
  // Scores are computed again: France 1 point and a multiplier, Japan 3, F5ABC
  // again on 15 m a new multiplier there.
  EXPECT_EQ(lg.score.totals[4], 5);
  EXPECT_EQ(lg.score.totals[5], 3);
  EXPECT_EQ(lg.state.band, 5);
  EXPECT_EQ(lg.state.mode, SSB);
  EXPECT_EQ(lg.state.sentExchange, "043");  // the next serial after 042
  EXPECT_EQ(lg.state.sentNumber, 43);
  EXPECT_EQ(lg.state.lastCall, "F5ABC");
  EXPECT_EQ(lg.state.previousHour, "12");
  EXPECT_EQ(lg.state.previousMinute, "30");
  EXPECT_EQ(lg.state.bandMinutes[4], 11);  // 1 minute, then 10 of the 29 before 15 m
  EXPECT_EQ(s.Text(9, 19, 20), "3 QSOs in DL1ABC log");
}

TEST(LoadLog, TheHeaderGivesBackTheSetUpValues) {
  Scenario s;
  std::string log = LogFile({});
  log.replace(log.find("CALLSIGN: DL1ABC"), 16, "CALLSIGN: DL 1ABC");
  s.WriteFile("DL1ABC.log", log);
  Logger& lg = s.logger();
  test::PrepareOwnStation(s, lg, "DL1ABC");
  ReadLogHeader(lg);
  EXPECT_TRUE(lg.state.logFound);
  EXPECT_EQ(lg.state.ownCall, "DL1ABC");
  EXPECT_EQ(lg.state.operatorName, "Hans Muster");
  EXPECT_EQ(lg.state.emailAddress, "dl1abc@example.org");
  EXPECT_EQ(lg.state.addressLines[1], "12345 Musterstadt");
  EXPECT_GE(lg.state.restoredItemCount, 13);  // a 13-line header of a non-Italian station
}

TEST(LoadLog, NoContactsKeepTheSettingsSerial) {
  Scenario s;
  s.WriteFile("DL1ABC.log", LogFile({}, false));
  Logger& lg = s.logger();
  lg.state.sentExchange = "017";
  lg.state.loggingMode = WRITELOG;
  LoadLogOf(s, lg, "DL1ABC");
  EXPECT_EQ(lg.qsos.QsoCount(), 0);
  EXPECT_EQ(lg.state.sentExchange, "017");
  EXPECT_EQ(lg.state.previousMinute, "00");
  EXPECT_EQ(lg.state.previousHour, "20");
}

TEST(LoadLog, ADupeIsReplayedAsADupe) {
  Scenario s;
  s.WriteFile("DL1ABC.log",
              LogFile({QsoLine("7000", "CW", "2004-05-01", "1200", "001", "F5ABC", "001"),
                       QsoLine("7000", "CW", "2004-05-01", "1201", "002", "F5ABC", "002")}));
  Logger& lg = s.logger();
  LoadLogOf(s, lg, "DL1ABC");
  auto lines = test::CallsIn(s.ReadFile("DL1ABC.log"));
  ASSERT_EQ(lg.qsos.QsoCount(), 2);
  EXPECT_EQ(lg.qsos.Contact(2).substr(39, 2), " -");
  EXPECT_EQ(lg.score.totals[4], 1);
  EXPECT_EQ(lg.score.totals[1], 2);
}

TEST(LoadLog, ALogOverTwoDatesAddsADayOnce) {
  Scenario s;
  s.WriteFile("DL1ABC.log",
              LogFile({QsoLine("14000", "CW", "2004-05-01", "2355", "001", "F5ABC", "001"),
                       QsoLine("14000", "CW", "2004-05-02", "0002", "002", "F6ABC", "002"),
                       QsoLine("14000", "CW", "2004-05-02", "0005", "003", "F8ABC", "003")}));
  Logger& lg = s.logger();
  LoadLogOf(s, lg, "DL1ABC");
  EXPECT_EQ(lg.state.dayOffsetHours, 24);
  EXPECT_EQ(lg.state.bandMinutes[4], 10);  // 7 minutes over midnight, then 3
  EXPECT_EQ(lg.state.contestDate, "2004-05-02");
}

TEST(LoadLog, FrequencyFieldsNameTheirBands) {
  struct Case {
    const char* text;
    int band;
  } cases[] = {{"18", 1}, {"35", 2}, {"80", 2}, {"36", 1}, {"70", 3},
               {"40", 3}, {"7", 3},  {"7 ", 1}, {"14", 4}, {"20", 4},
               {"21", 5}, {"15", 5}, {"28", 6}, {"10", 6}, {"", 1}};
  for (const auto& c : cases) EXPECT_EQ(BandFromText(c.text), c.band) << c.text;
}

TEST(LoadLog, ShortLinesAndOtherLinesAreNotContacts) {
  Scenario s;
  s.WriteFile("DL1ABC.log",
              LogFile({"QSO: 14000 CW 2004-05-01 1200 DL1ABC  599 001",
                       "   QSO: not at the start of the line, but long enough....",
                       QsoLine("3650", "RY", "2004-05-01", "1200", "1", "K1ABC", "9")}));
  Logger& lg = s.logger();
  LoadLogOf(s, lg, "DL1ABC");
  ASSERT_EQ(lg.qsos.QsoCount(), 1);
  EXPECT_EQ(lg.qsos.Contact(1).substr(10, 5), "1.8RY");  // 3650 names no band: band 1
}

TEST(LoadLog, WithoutALogTheOperatorIsToldAndANewOneBegins) {
  Scenario s;
  s.Keys("x{Enter}");
  Logger& lg = s.logger();
  test::PrepareOwnStation(s, lg, "DL1ABC");
  ReadLogHeader(lg);
  EXPECT_FALSE(lg.state.logFound);
  LoadWorkingLog(lg);
  EXPECT_EQ(s.Text(4, 19, 29), "QSO: 0 QSOs in DL1ABC log    ");
  EXPECT_NE(s.ReadFile("DL1ABC.log").find("CALLSIGN: DL1ABC"), std::string::npos);
  EXPECT_FALSE(s.FileExists("DL1ABC.bak"));

  Scenario quit;
  quit.Keys("{Alt+X}");
  Logger& other = quit.logger();
  test::PrepareOwnStation(quit, other, "DL1ABC");
  try {
    ReadLogHeader(other);
    FAIL() << "Alt+X did not end the program";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.exitCode, 0);
  }
}

}  // namespace
}  // namespace olm
