/*
 * Writes earlier logs of many shapes into a scenario's folder, loads them and checks the session,
 * the screen and the files left behind. Loading runs in two steps: ReadLogHeader brings back the
 * set-up values, then LoadWorkingLog replays the contacts to rebuild scores, times and the next
 * serial. It also rewrites the .log, keeps the earlier one as .bak and puts lines it cannot read
 * into .bad. Each test has its own scenario with files, keys and screen, so nothing passes from
 * one test to another.
 */
#include "log/log_loader.h"

#include <gtest/gtest.h>

#include <string>

#include "app/session_parts.h"
#include "log/log_editor.h"
#include "logfile/working_log.h"
#include "platform/program_end.h"
#include "tests/support/log_fixture.h"

namespace olm {
namespace {

using test::LoadLogOf;
using test::LogFile;
using test::QsoLine;
using test::Scenario;

// Band and mode change at the last contact, so a replay that misses it shows in the band, the mode
// and the next serial. F5ABC comes twice, on 20 m and on 15 m, and so is a new multiplier and not
// a dupe.
std::vector<std::string> ThreeContacts() {
  return {QsoLine("14000", "CW", "2004-05-01", "1200", "040", "F5ABC", "007"),
          QsoLine("14000", "CW", "2004-05-01", "1201", "041", "JA1XYZ", "15"),
          QsoLine("21000", "SB", "2004-05-01", "1230", "042 ", "F5ABC", "123")};
}

TEST(LoadLog, ReplaysEveryContactAndDropsTheTrailer) {
  Scenario s;
  std::string earlier = LogFile(ThreeContacts());
  s.WriteFile("DL1ABC.log", earlier);
  Session& session = s.session();
  LoadLogOf(s, session, "DL1ABC");
  EXPECT_EQ(session.qsos.QsoCount(), 3);
  EXPECT_EQ(s.ReadFile("DL1ABC.bak"), earlier);  // the earlier log, kept whole
  std::string now = s.ReadFile("DL1ABC.log");
  EXPECT_EQ(now.find("END-OF-LOG:"), std::string::npos);
  EXPECT_EQ(test::CallsIn(now), (std::vector<std::string>{"F5ABC", "JA1XYZ", "F5ABC"}));
  // Scores are computed again: France 1 point and a multiplier, Japan 3, F5ABC
  // again on 15 m a new multiplier there.
  EXPECT_EQ(session.score.totals[4], 5);
  EXPECT_EQ(session.score.totals[5], 3);
  EXPECT_EQ(session.state.contest.band, Band::M15);
  EXPECT_EQ(session.state.contest.mode, Mode::SSB);
  EXPECT_EQ(session.state.counters.sentExchange, "043");  // the next serial after 042
  EXPECT_EQ(session.state.counters.sentNumber, 43);
  EXPECT_EQ(session.state.entry.lastCall, "F5ABC");
  EXPECT_EQ(session.state.entry.previousHour, "12");
  EXPECT_EQ(session.state.entry.previousMinute, "30");
  // The time between two contacts goes to the band of the earlier one, so the wait before the 21
  // MHz contact counts for 20 m.
  EXPECT_EQ(session.state.counters.bandMinutes[4], 11);  // 1 minute, then 10 of the 29 before 15 m
  EXPECT_EQ(s.Text(9, 19, 20), "3 QSOs in DL1ABC log");
}

TEST(LoadLog, TheHeaderGivesBackTheSetUpValues) {
  Scenario s;
  std::string log = LogFile({});
  // 16 is the length of the text searched for: 10 for the tag with its blank, 6 for the call. The
  // blank put into the call must not reach ownCall.
  log.replace(log.find("CALLSIGN: DL1ABC"), 16, "CALLSIGN: DL 1ABC");
  s.WriteFile("DL1ABC.log", log);
  Session& session = s.session();
  test::PrepareOwnStation(s, session, "DL1ABC");
  ReadLogHeader(session.platform, session.state.contest);
  EXPECT_TRUE(session.state.contest.logFound);
  EXPECT_EQ(session.state.contest.ownCall, "DL1ABC");
  EXPECT_EQ(session.state.contest.operatorName, "Hans Muster");
  EXPECT_EQ(session.state.contest.emailAddress, "dl1abc@example.org");
  EXPECT_EQ(session.state.contest.addressLines[1], "12345 Musterstadt");
  EXPECT_GE(session.state.contest.restoredItemCount,
            13);  // a 13-line header of a non-Italian station
}

TEST(LoadLog, NoContactsKeepTheSettingsSerial) {
  Scenario s;
  s.WriteFile("DL1ABC.log", LogFile({}, false));
  Session& session = s.session();
  // The next serial otherwise follows from the last contact, as 043 after 042. With no contact to
  // count on from, the value set before the load must survive it.
  session.state.counters.sentExchange = "017";
  session.state.contest.loggingMode = LoggingMode::WRITELOG;
  LoadLogOf(s, session, "DL1ABC");
  EXPECT_EQ(session.qsos.QsoCount(), 0);
  EXPECT_EQ(session.state.counters.sentExchange, "017");
  EXPECT_EQ(session.state.entry.previousMinute, "00");
  EXPECT_EQ(session.state.entry.previousHour, "20");
}

TEST(LoadLog, ADupeIsReplayedAsADupe) {
  Scenario s;
  s.WriteFile("DL1ABC.log",
              LogFile({QsoLine("7000", "CW", "2004-05-01", "1200", "001", "F5ABC", "001"),
                       QsoLine("7000", "CW", "2004-05-01", "1201", "002", "F5ABC", "002")}));
  Session& session = s.session();
  LoadLogOf(s, session, "DL1ABC");
  auto lines = test::CallsIn(s.ReadFile("DL1ABC.log"));
  ASSERT_EQ(session.qsos.QsoCount(), 2);
  // Band, mode, time, call, sent and received exchange fill 29 characters from position 10, so the
  // points begin at 39. A dash there marks the dupe.
  EXPECT_EQ(session.qsos.Contact(2).substr(39, 2), " -");
  EXPECT_EQ(session.score.totals[4], 1);
  EXPECT_EQ(session.score.totals[1], 2);
}

// Two contacts bear the second date, yet the offset must be 24 and not 48: the day is added when
// the date changes, not for each contact after it.
TEST(LoadLog, ALogOverTwoDatesAddsADayOnce) {
  Scenario s;
  s.WriteFile("DL1ABC.log",
              LogFile({QsoLine("14000", "CW", "2004-05-01", "2355", "001", "F5ABC", "001"),
                       QsoLine("14000", "CW", "2004-05-02", "0002", "002", "F6ABC", "002"),
                       QsoLine("14000", "CW", "2004-05-02", "0005", "003", "F8ABC", "003")}));
  Session& session = s.session();
  LoadLogOf(s, session, "DL1ABC");
  EXPECT_EQ(session.state.counters.dayOffsetHours, 24);
  EXPECT_EQ(session.state.counters.bandMinutes[4], 10);  // 7 minutes over midnight, then 3
  EXPECT_EQ(session.state.contest.contestDate, "2004-05-02");
}

// Band 1 is also the answer for text that names no band: "36" is not rounded to its neighbour
// "35", and "7 " is not taken for "7", so a caller has to cut trailing blanks first.
TEST(LoadLog, FrequencyFieldsNameTheirBands) {
  struct Case {
    const char* text;
    int band;
  } cases[] = {{"18", 1}, {"35", 2}, {"80", 2}, {"36", 1}, {"70", 3},
               {"40", 3}, {"7", 3},  {"7 ", 1}, {"14", 4}, {"20", 4},
               {"21", 5}, {"15", 5}, {"28", 6}, {"10", 6}, {"", 1}};
  for (const auto& c : cases) EXPECT_EQ(Number(BandFromText(c.text)), c.band) << c.text;
}

TEST(LoadLog, TheRadiosFrequenciesNameTheirBandsAndSurviveEveryRewrite) {
  Scenario s;
  s.WriteFile("DL1ABC.log",
              LogFile({QsoLine(" 7012", "CW", "2004-05-01", "1200", "001", "F5ABC", "001"),
                       QsoLine("14025", "CW", "2004-05-01", "1201", "002", "F6ABC", "002"),
                       QsoLine(" 3950", "SB", "2004-05-01", "1202", "003", "F8ABC", "003"),
                       QsoLine("14000", "CW", "2004-05-01", "1203", "004", "G4ABC", "004"),
                       QsoLine("29650", "SB", "2004-05-01", "1204", "005", "K1ABC", "005")}));
  Session& session = s.session();
  LoadLogOf(s, session, "DL1ABC");
  ASSERT_EQ(session.qsos.QsoCount(), 5);
  std::string bands;
  for (int i = 1; i <= 5; ++i) bands.append(session.qsos.Contact(i).substr(10, 3)).append("|");
  EXPECT_EQ(bands, "7  |14 |3.5|14 |28 |");
  // The first index is the band, the second the mode, with 1 for CW and 2 for SB. The counts are 1
  // on 40 m, 2 on 20 m, 1 on 80 m and 1 on 10 m.
  EXPECT_EQ(session.score.perBand[3][1] + session.score.perBand[4][1] +
                session.score.perBand[2][2] + session.score.perBand[6][2],
            5);
  auto frequencies = [&] {
    std::string text;
    for (const std::string& line : test::QsoLinesOf(s.ReadFile("DL1ABC.log")))
      text += line.substr(5, 5) + "|";
    return text;
  };
  const std::string all = " 7012|14025| 3950|14000|29650|";
  EXPECT_EQ(frequencies(), all);  // the load rewrote the log
  DeleteLastContact(LogCorrectionOf(session), session.state.entry, BandModePanesOf(session));
  EXPECT_EQ(frequencies(), " 7012|14025| 3950|14000|");
  // The band text "28 " could not give back 29650: the undelete has to restore the frequency along
  // with the contact.
  UndeleteLastContact(LogCorrectionOf(session), session.state.entry, BandModePanesOf(session));
  EXPECT_EQ(frequencies(), all);
}

TEST(LoadLog, LinesThatCannotBeReadAreKeptAsideAndReported) {
  // Three ways to be unreadable: the line ends before the other station's call, the tag does not
  // start the line, or two contacts share one line. Taking just the first half of the last would
  // lose G4ABC without a word.
  const std::string shortLine = "QSO: 14000 CW 2004-05-01 1200 DL1ABC  599 001";
  const std::string indented = "   QSO: not at the start of the line, but long enough....";
  const std::string runTogether =
      QsoLine("14000", "CW", "2004-05-01", "1200", "001", "F6ABC", "1") +
      QsoLine("14000", "CW", "2004-05-01", "1201", "002", "G4ABC", "2");
  Scenario s;
  s.WriteFile("DL1ABC.log",
              LogFile({shortLine, indented, runTogether,
                       QsoLine("3650", "RY", "2004-05-01", "1200", "1", "K1ABC", "9")}));
  // An older .bad file is added to, not replaced, and the message counts the 3 lines of this load
  // without the one already there.
  s.WriteFile("DL1ABC.bad", "kept by an earlier start\r\n");
  Session& session = s.session();
  LoadLogOf(s, session, "DL1ABC");
  ASSERT_EQ(session.qsos.QsoCount(), 1);
  EXPECT_EQ(session.qsos.Contact(1).substr(10, 5), "3.5RY");
  EXPECT_EQ(s.ReadFile("DL1ABC.bad"), "kept by an earlier start\r\n" + shortLine + "\r\n" +
                                          indented + "\r\n" + runTogether + "\r\n");
  EXPECT_EQ(s.Text(4, 21, 33), "3 lines not read: see DL1ABC.bad ");
  EXPECT_EQ(s.Foreground(4, 21), 12);
}

// Every line of an earlier log is in the new log or beside it in the .bad
// file, start after start: a tag in any case is a contact, and a line the new
// header does not stand for is kept aside. The score table is written anew at
// the exit.
TEST(LoadLog, NoLineIsLostOverTwoStarts) {
  const std::string soapbox = "SOAPBOX: what a contest";
  const std::string unknown = "X-CHECKED-BY: nobody";
  const std::string loggerColumns =
      "qso" + QsoLine("7000", "CW", "2004-05-01", "1201", "002", "F5ABC", "7").substr(3);
  // The empty string makes a blank line, which holds nothing to keep: it is no contact and must
  // not turn up in the .bad text either.
  std::string logText = LogFile({"qso: 1830 CW 2004-05-01 1200 DL1ABC 599 001 K1ABC 599 005",
                                 loggerColumns, "", soapbox, unknown},
                                true);
  std::string badText;
  // The second start gets the .log and .bad that the first one left, in a fresh folder. Lines
  // already kept aside must not be added to .bad again.
  for (int start = 1; start <= 2; ++start) {
    Scenario s;
    s.WriteFile("DL1ABC.log", logText);
    if (!badText.empty()) s.WriteFile("DL1ABC.bad", badText);
    Session& session = s.session();
    LoadLogOf(s, session, "DL1ABC");
    logText = s.ReadFile("DL1ABC.log");
    badText = s.ReadFile("DL1ABC.bad");
    EXPECT_EQ(session.qsos.QsoCount(), 2) << "start " << start;
    EXPECT_EQ(test::CallsIn(logText), (std::vector<std::string>{"K1ABC", "F5ABC"}))
        << "start " << start;
    EXPECT_EQ(badText, soapbox + "\r\n" + unknown + "\r\n") << "start " << start;
    // Told when the lines are put aside; nothing new to tell the next time.
    EXPECT_EQ(s.Text(4, 21, 33),
              start == 1 ? "2 lines not read: see DL1ABC.bad " : std::string(33, ' '));
  }
}

TEST(LoadLog, ALogWithCarriageReturnsAloneLoadsWhole) {
  std::string log = LogFile(ThreeContacts());
  // Removes the line feed of each pair and leaves the carriage return. The search goes on from the
  // same place, which no longer matches, so the loop comes to an end.
  for (std::size_t at = log.find("\r\n"); at != std::string::npos; at = log.find("\r\n", at))
    log.erase(at + 1, 1);
  Scenario s;
  s.WriteFile("DL1ABC.log", log);
  Session& session = s.session();
  LoadLogOf(s, session, "DL1ABC");
  EXPECT_EQ(session.qsos.QsoCount(), 3);
  EXPECT_EQ(test::CallsIn(s.ReadFile("DL1ABC.log")),
            (std::vector<std::string>{"F5ABC", "JA1XYZ", "F5ABC"}));
}

TEST(LoadLog, ALogOfAnotherProgramIsReadByItsWords) {
  Scenario s;
  // Single blanks and tabs do not meet the fixed columns, so the fields have to be found by their
  // order. The third line has a further word, the 0 after MI, which must not get into the received
  // exchange.
  s.WriteFile("DL1ABC.log",
              LogFile({"QSO: 14000 CW 2004-05-01 1200 DL1ABC 599 001 K1ABC 599 005",
                       "QSO: 7000 CW 2004-05-01 1201 DL1ABC 599 002 F5ABC 599 7",
                       "QSO:\t21000\tSB\t2004-05-01\t1202\tDL1ABC\t59\t003\tI2XYZ\t59\tMI\t0"}));
  Session& session = s.session();
  LoadLogOf(s, session, "DL1ABC");
  ASSERT_EQ(session.qsos.QsoCount(), 3);
  EXPECT_EQ(session.qsos.Contact(1).substr(10, 29), "14 CW1200K1ABC       001 005 ");
  EXPECT_EQ(session.qsos.Contact(2).substr(10, 29), "7  CW1201F5ABC       002 007 ");
  EXPECT_EQ(session.qsos.Contact(3).substr(10, 29), "21 SB1202I2XYZ       003 MI  ");
  auto lines = s.ReadFile("DL1ABC.log");
  EXPECT_EQ(test::CallsIn(lines), (std::vector<std::string>{"K1ABC", "F5ABC", "I2XYZ"}));
  // The first 77 characters end with the received exchange; the points and multiplier columns
  // after them are not compared.
  EXPECT_NE(
      lines.find(QsoLine(" 7000", "CW", "2004-05-01", "1201", "002", "F5ABC", "007").substr(0, 77)),
      std::string::npos);
  EXPECT_FALSE(s.FileExists("DL1ABC.bad"));
}

// A cut line can look plausible: 60 characters still end in the full call K1ABC, and 75 leave 00
// of the received 005. It goes to .bad so that no wrong data is logged, and the serial does not
// move on for it. The last case has its full length and counts as a contact.
TEST(LoadLog, ALastLineCutShortIsNotReplayed) {
  const std::string whole = QsoLine("14000", "CW", "2004-05-01", "1201", "002", "K1ABC", "005");
  struct Case {
    std::string last;  // the end of the file, without a line end
    int contacts;
    bool kept;
  } cases[] = {{whole.substr(0, 60), 1, true},  // in the call
               {whole.substr(0, 75), 1, true},  // in the received exchange
               {whole.substr(0, 80), 1, true},  // before the points
               {whole, 2, false}};              // only the line end is missing
  for (const auto& c : cases) {
    Scenario s;
    std::string log =
        LogFile({QsoLine("14000", "CW", "2004-05-01", "1200", "001", "F5ABC", "007")}, false) +
        c.last;
    s.WriteFile("DL1ABC.log", log);
    Session& session = s.session();
    LoadLogOf(s, session, "DL1ABC");
    EXPECT_EQ(session.qsos.QsoCount(), c.contacts) << c.last;
    EXPECT_EQ(s.ReadFile("DL1ABC.bad"), c.kept ? c.last + "\r\n" : "") << c.last;
    EXPECT_EQ(s.Text(4, 21, 31), c.kept ? "1 line not read: see DL1ABC.bad" : std::string(31, ' '))
        << c.last;
    EXPECT_EQ(session.state.counters.sentExchange, c.kept ? "002" : "003") << c.last;
  }
}

// A start that went on from here would put a log without contacts in place of the earlier one. So
// the program has to end, with the log and the backup unchanged and no new file in the folder.
TEST(LoadLog, ALogOfWhichNothingCanBeReadIsLeftAsItIs) {
  std::string log = LogFile(ThreeContacts());
  // A zero byte for each line end makes the file one long line. The string is built from a count
  // and a character because "\0" passed as a C string would be empty.
  for (std::size_t at = log.find("\r\n"); at != std::string::npos; at = log.find("\r\n", at))
    log.replace(at, 2, std::string(1, '\0'));  // lines the reader cannot split
  Scenario s;
  s.WriteFile("DL1ABC.log", log);
  s.WriteFile("DL1ABC.bak", "the backup\r\n");
  s.Keys("{Wait 100}x");  // typed after the load, at the message
  Session& session = s.session();
  try {
    LoadLogOf(s, session, "DL1ABC");
    FAIL() << "the start went on";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.exitCode, 1);
  }
  EXPECT_TRUE(s.keyboard.Exhausted());
  EXPECT_EQ(s.ReadFile("DL1ABC.log"), log);
  EXPECT_EQ(s.ReadFile("DL1ABC.bak"), "the backup\r\n");
  EXPECT_EQ(s.FolderNames(), (std::vector<std::string>{"DL1ABC.bak", "DL1ABC.log", "DXCC.lst"}));
}

TEST(LoadLog, TheLoadMessageIsShownWhole) {
  struct Case {
    std::string call, message;
    int contacts;
  } cases[] = {{"DL1ABC", "QSO: 1000 QSOs in DL1ABC log", 1000},
               {"DL1ABC/P", "QSO: 3 QSOs in DL1ABC/P log", 3},
               {"PA/DL1ABC/P", "QSO: 1000 QSOs in PA/DL1ABC/P log", 1000}};
  for (const auto& c : cases) {
    std::vector<std::string> lines;
    for (int n = 1; n <= c.contacts; ++n)
      lines.push_back(QsoLine("14000", "CW", "2004-05-01", "1200", "001", "F5ABC", "001"));
    std::string log = LogFile(lines);
    log.replace(log.find("CALLSIGN: DL1ABC"), 16, "CALLSIGN: " + c.call);
    Scenario s;
    Session& session = s.session();
    // The station comes before the file here, since WorkingLogName takes the log's name from the
    // contest state.
    test::PrepareOwnStation(s, session, c.call);
    s.WriteFile(WorkingLogName(session.state.contest), log);
    ReadLogHeader(session.platform, session.state.contest);
    LoadWorkingLog(LogLoadOf(session));
    // One character more than the message is read, to show that a blank follows it and no older
    // text.
    EXPECT_EQ(s.Text(4, 19, static_cast<int>(c.message.size()) + 1), c.message + " ") << s.Dump();
  }
}

// ReadLogHeader waits for keys when there is no log, so they are queued before it runs. The load
// then begins a new log with its header, and no .bak appears because there was nothing to save.
TEST(LoadLog, WithoutALogTheOperatorIsToldAndANewOneBegins) {
  Scenario s;
  s.Keys("x{Enter}");
  Session& session = s.session();
  test::PrepareOwnStation(s, session, "DL1ABC");
  ReadLogHeader(session.platform, session.state.contest);
  EXPECT_FALSE(session.state.contest.logFound);
  LoadWorkingLog(LogLoadOf(session));
  EXPECT_EQ(s.Text(4, 19, 29), "QSO: 0 QSOs in DL1ABC log    ");
  EXPECT_NE(s.ReadFile("DL1ABC.log").find("CALLSIGN: DL1ABC"), std::string::npos);
  EXPECT_FALSE(s.FileExists("DL1ABC.bak"));

  // Alt+X at the same place ends the program from within ReadLogHeader, with code 0 because the
  // operator chose it; the log that cannot be read gives 1.
  Scenario quit;
  quit.Keys("{Alt+X}");
  Session& other = quit.session();
  test::PrepareOwnStation(quit, other, "DL1ABC");
  try {
    ReadLogHeader(other.platform, other.state.contest);
    FAIL() << "Alt+X did not end the program";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.exitCode, 0);
  }
}

}  // namespace
}  // namespace olm
