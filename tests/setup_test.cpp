/*
 * Runs the whole program on scripted keys and checks which set-up screen waits next, what it shows
 * and which files are left. A Start lays out the folder, Run types the keys until they are used up
 * or the program ends, and Waiting names the screen from its text, cursor and colours. The kTo
 * strings build on one another, so a screen added or moved shifts the tests that start from a
 * later one. Files have to be in place before Run.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <string>

#include "tests/support/log_fixture.h"
#include "tests/support/scenario.h"

namespace olm {
namespace {

using test::Outcome;
using test::Scenario;

// IK2ABC is asked for its section although no prefix in this list covers it.
constexpr const char* kDxccList = "1 DL,DA, Germany\r\n1 F, France\r\n2 JA, Japan\r\n";

// A program start in a folder with a DXCC list, the messages and, when given,
// the files of an earlier run.
struct Start : Scenario {
  // An empty string leaves that file out, so a Start without arguments is a first start. The log
  // is stored as DL1ABC.log whatever call its header names; a log under another name has to be
  // written by the test before Run.
  explicit Start(const std::string& settings = "", const std::string& log = "",
                 const std::string& station = "") {
    WriteFile("DXCC.lst", kDxccList);
    WriteFile("Texts.lst", "F1:  CQ TEST $\r\n");
    if (!settings.empty()) WriteFile("OLM.ini", settings);
    if (!log.empty()) WriteFile("DL1ABC.log", log);
    if (!station.empty()) WriteFile("Station.ini", station);
  }
  Outcome Run(const std::string& keys) {
    Keys(keys);
    return RunProgram();
  }
  // The screen that waits for the operator, told by where the cursor stands
  // in a red box.
  std::string Waiting() const {
    // These three screens are told by their text and must be tried first, since the rest of the
    // method relies on the cursor standing in a red box.
    if (Text(19, 1, 28) == "OLM INTERNATIONAL DX CONTEST") return "main screen";
    if (Dump().find("log is not found") != std::string::npos) return "log not found";
    if (Text(4, 22, 30) == "Do you need checking CW speed?") return "speed check";
    int x = crt.CursorColumn(), y = crt.CursorRow();
    if (Background(x, y) != 4) return "nothing at " + std::to_string(x) + "," + std::to_string(y);
    if (y == 9) return "CALLSIGN";
    // Column 13 alone does not prove the category list: after "Ali", typed from column 10 on row
    // 12, the cursor of the name field stands there too. The name box is still red at column 24
    // and the list's highlight is not, which tells them apart.
    if (x == 13 && y >= 11 && y <= 17 && Background(24, y) != 4) return "CATEGORY";
    if (y == 11) return "SEZIONE";
    if (y == 12) return "NAME";
    if (y == 13) return "E-MAIL";
    if (y >= 14 && y <= 16) return "ADDRESS " + std::to_string(y - 13);
    // The third power entry lies on row 20, the row of the sent number, so this check has to come
    // before that one.
    if (x == 33 && y >= 18 && y <= 20) return "POWER";
    if (y == 20) return "SENT NR";
    if (x == 17) return "LOGGING MODE";
    if (x == 19) return "CW PORT";
    return "?";
  }
};

// A first start of DL1ABC, screen by screen; the memory window takes the first key.
const std::string kToCategory = " DL1ABC{Enter}{Enter}";  // Enter also answers "log is not found"
const std::string kToName = kToCategory + "{Enter}";
const std::string kToEmail = kToName + "Hans Muster{Enter}";
// The e-mail address is left empty here, which makes the address screen insist on at least one
// line.
const std::string kToAddress = kToEmail + "{Enter}";
// The second Enter falls on the empty second address line and leaves the screen without a stop at
// the third.
const std::string kToLoggingMode = kToAddress + "Hauptstrasse 1{Enter}{Enter}";
const std::string kToCwPort = kToLoggingMode + "{Enter}";
const std::string kToPower = kToCwPort + "{Enter}";
const std::string kToSentNumber = kToPower + "{Enter}";
// The same for an Italian station, which is asked for its section.
const std::string kToSection = " IK2ABC{Enter}{Enter}{Enter}";

const std::string kSettings = "DL1ABC\r\n411111\r\n124\r\nT1914040100\r\n";
const std::string kStation = "POWER=LOW\r\n";

TEST(SetUp, EachScreenMovesOnOnlyWhenItsValueWillDo) {
  const std::string log = test::LogFile({});
  struct Case {
    std::string settings, keys, waiting, log = "", station = "";
  } cases[] = {
      {"", " DL{Enter}", "CALLSIGN"},  // a call needs three characters
      {"", " DL1ABC{Ctrl+Enter}", "CALLSIGN"},
      {"", " DL1ABC{Shift+Tab}", "CALLSIGN"},
      {"", " DL1ABC{Tab}", "log not found"},  // Tab, as Enter, leaves the call sign screen
      {"", kToCategory + "{Ctrl+Enter}", "CATEGORY"},
      {"", kToCategory + "{Backspace}", "CALLSIGN"},
      {"", kToCategory + "{Shift+Tab}", "CALLSIGN"},
      {"", kToCategory + "{Tab}", "NAME"},  // no section for a German station
      {"", kToName + "Al{Enter}", "NAME"},
      {"", kToName + "Al{Ctrl+Enter}", "NAME"},
      {"", kToName + "Ali{Ctrl+Enter}", "NAME"},
      {"", kToName + "Ali{Shift+Tab}", "CATEGORY"},
      {"", kToEmail + "{Ctrl+Enter}", "ADDRESS 1"},  // from here on it acts like Enter
      {"", kToEmail + "{Shift+Tab}", "NAME"},
      {"", kToAddress + "{Enter}", "ADDRESS 1"},  // no address and no e-mail address
      {"", kToAddress + "{Ctrl+Enter}", "ADDRESS 1"},
      {"", kToAddress + "{Down}{Down}{Down}{Tab}", "ADDRESS 3"},
      {"", kToAddress + "Street 1{Enter}", "ADDRESS 2"},
      {"", kToAddress + "Street 1{Down}{Down}{Up}", "ADDRESS 2"},
      {"", kToAddress + "Street 1{Down}{Down}{Enter}", "LOGGING MODE"},
      {"", kToAddress + "{Shift+Tab}", "E-MAIL"},
      {"", kToEmail + "dl1abc@example.org{Enter}{Enter}", "LOGGING MODE"},
      {"", kToLoggingMode + "{Ctrl+Enter}", "CW PORT"},
      {"", kToLoggingMode + "{Shift+Tab}", "ADDRESS 1"},
      {"", kToLoggingMode + "{End}{Enter}", "POWER"},  // WRITELOG asks for no keyer port
      {"", kToLoggingMode + "{End}{Enter}{Shift+Tab}", "LOGGING MODE"},
      {"", kToCwPort + "{Shift+Tab}", "LOGGING MODE"},
      {"", kToCwPort + "{Ctrl+Enter}", "POWER"},
      {"", kToPower + "{Shift+Tab}", "CW PORT"},
      {"", kToPower + "{Ctrl+Enter}", "SENT NR"},
      {"", kToLoggingMode + "{Up}{Enter}{Enter}", "SENT NR"},  // practice makes no submission
      {"", kToSentNumber + "{Enter}", "speed check"},
      {"", kToSentNumber + "{Enter}N", "main screen"},
      {"", kToSection + "L{Enter}", "SEZIONE"},
      {"", kToSection + "LO{Ctrl+Enter}", "SEZIONE"},
      {"", kToSection + "LO{Enter}", "NAME"},
      {"", kToSection + "{Shift+Tab}", "CATEGORY"},
      {"", kToSection + "LO{Enter}{Shift+Tab}", "SEZIONE"},
      // The settings file alone restores 5 items: Ctrl+Enter leaves the call
      // sign screen, but without a log header the set-up is asked again.
      {kSettings, " {Ctrl+Enter}{Enter}", "CATEGORY"},
      {kSettings, " {Ctrl+Enter}{Enter}{Ctrl+Enter}", "CATEGORY"},
      // With the log header too, Ctrl+Enter on a later screen takes the rest.
      {kSettings, " {Enter}{Ctrl+Enter}", "SENT NR", log, kStation},
      {kSettings, " {Enter}{Enter}{Enter}{Ctrl+Enter}", "SENT NR", log, kStation},
      {kSettings, " {Enter}{Enter}{Enter}{Enter}", "ADDRESS 1", log, kStation},
      // The power is asked once, even of a set-up accepted that never named it.
      {kSettings, " {Enter}{Ctrl+Enter}", "POWER", log},
      {kSettings, " {Enter}{Ctrl+Enter}{Enter}", "SENT NR", log},
  };
  for (const auto& c : cases) {
    Start s(c.settings, c.log, c.station);
    // The keys must run out while the program still waits; had it ended, the screen would say
    // nothing about the set-up.
    EXPECT_EQ(s.Run(c.keys).kind, Outcome::kScriptUsedUp) << c.keys;
    EXPECT_EQ(s.Waiting(), c.waiting) << c.keys << "\n" << s.Dump();
  }
}

TEST(SetUp, AFirstStartAsksForEverythingAndWritesTheLogHeader) {
  Start s;
  s.Run(" ");
  EXPECT_EQ(s.Text(4, 23, 35), std::string(35, ' '));  // no Ctrl+ENTER hint
  EXPECT_EQ(s.Text(4, 6, 17), "START-OF-LOG: 2.0");
  EXPECT_EQ(s.Foreground(4, 6), 7);
  EXPECT_EQ(s.Text(4, 8, 37), "CONTEST: OLM INTERNATIONAL DX CONTEST");
  EXPECT_EQ(s.Foreground(4, 9), 15);
  EXPECT_EQ(s.Text(23, 2, 3), "OLM");
  EXPECT_EQ(s.Foreground(23, 2), 10);
  EXPECT_EQ(s.Foreground(4, 3), 2);  // the tricolour
  EXPECT_EQ(s.Foreground(15, 3), 15);
  EXPECT_EQ(s.Foreground(21, 4), 12);
  EXPECT_EQ(s.Text(47, 18, 24), "     OLM Contest Manager");
  EXPECT_EQ(s.Foreground(48, 25), 10);  // the acknowledgement

  Start first;
  // The second Enter passes "log is not found", and Down moves the category from SOAB-RTTY to
  // SOAB-MIX. After the empty e-mail address two address lines are filled, and Enter passes the
  // empty third. Logging mode and port are taken as offered, and the last Down moves the power
  // from HIGH to LOW.
  first.Run(
      " dl1abc{Enter}{Enter}{Down}{Enter}hans Muster{Enter}{Enter}"
      "Hauptstrasse 1{Enter}12345 Musterstadt{Enter}{Enter}{Enter}{Enter}{Down}{Enter}");
  ASSERT_EQ(first.Waiting(), "SENT NR") << first.Dump();
  EXPECT_EQ(first.Text(4, 9, 17), "CALLSIGN: DL1ABC ");
  EXPECT_EQ(first.Text(4, 10, 20), "CATEGORY: SOAB-MIX  ");
  EXPECT_EQ(first.Text(4, 11, 12), "SEZIONE OLM:");
  EXPECT_EQ(first.Foreground(4, 11), 7);  // dimmed: not asked
  EXPECT_EQ(first.Text(4, 12, 18), "NAME: hans Muster ");
  EXPECT_EQ(first.Foreground(4, 13), 7);  // no e-mail address
  EXPECT_EQ(first.Foreground(4, 14), 15);
  EXPECT_EQ(first.Foreground(4, 16), 7);  // an empty address line
  EXPECT_EQ(first.Text(4, 17, 23), "LOGGING MODE: OPERATING");
  EXPECT_EQ(first.Text(4, 18, 14), "CW PORT: COM1 ");
  EXPECT_EQ(first.Text(20, 18, 12), "POWER: LOW  ");
  EXPECT_EQ(first.Text(20, 20, 13), std::string(13, ' '));  // the list is gone
  EXPECT_EQ(first.Text(4, 19, 31), "QSO: 0 QSOs in DL1ABC log      ");
  EXPECT_EQ(first.Background(13, 14), 1);  // every box back on blue
  // Fields left empty keep their lines in the header. The call was raised to capitals, while the
  // name stays as typed.
  EXPECT_EQ(first.ReadFile("DL1ABC.log"),
            "START-OF-LOG: 2.0\r\nCREATED-BY: VELTOR software\r\n"
            "CONTEST: OLM INTERNATIONAL DX CONTEST\r\nCALLSIGN: DL1ABC\r\n"
            "CATEGORY: SOAB-MIX\r\nNAME: hans Muster\r\nE-MAIL: \r\n"
            "ADDRESS: Hauptstrasse 1\r\nADDRESS: 12345 Musterstadt\r\nADDRESS: \r\n"
            "EQUIPMENT: \r\nANTENNAE: \r\nSOAPBOX: \r\n");
  EXPECT_FALSE(first.FileExists("OLM.ini"));                  // written only by a confirmed exit
  EXPECT_EQ(first.ReadFile("Station.ini"), "POWER=LOW\r\n");  // kept at once
}

TEST(SetUp, ARestartTakesThePreviousSetUpWithCtrlEnter) {
  std::string earlier =
      test::LogFile({test::QsoLine("14000", "CW", "2004-05-01", "1200", "041", "F5ABC", "007"),
                     test::QsoLine("14000", "CW", "2004-05-01", "1201", "042", "JA1XYZ", "15")});
  Start s(kSettings, earlier);
  s.Run(" ");
  EXPECT_EQ(s.Text(4, 23, 29), "Ctrl+ENTER for previous setup");
  EXPECT_EQ(s.Text(14, 9, 6), "DL1ABC");

  // Station.ini has to be there, or Ctrl+Enter would stop at the power screen. The serial 124 of
  // the settings file gives way to the log's own count.
  Start restart(kSettings, earlier, "POWER=QRP\r\n");
  restart.Run(" {Ctrl+Enter}");
  ASSERT_EQ(restart.Waiting(), "SENT NR") << restart.Dump();
  EXPECT_EQ(restart.Text(14, 20, 3), "043");  // the next serial after the log's last
  EXPECT_EQ(restart.Text(4, 10, 17), "CATEGORY: SOAB-CW");
  EXPECT_EQ(restart.Text(4, 12, 17), "NAME: Hans Muster");
  EXPECT_EQ(restart.Text(4, 13, 26), "E-MAIL: dl1abc@example.org");
  EXPECT_EQ(restart.Text(4, 15, 27), "ADDRESS:  12345 Musterstadt");
  EXPECT_EQ(restart.Text(4, 17, 23), "LOGGING MODE: OPERATING");
  EXPECT_EQ(restart.Text(4, 18, 13), "CW PORT: COM1");
  EXPECT_EQ(restart.Text(20, 18, 10), "POWER: QRP");
  EXPECT_EQ(restart.Text(4, 23, 29), std::string(29, ' '));  // the hint is gone
  // The earlier log is kept byte for byte as the backup; the log itself is compared only by the
  // calls it holds.
  EXPECT_EQ(restart.ReadFile("DL1ABC.bak"), earlier);
  EXPECT_EQ(test::CallsIn(restart.ReadFile("DL1ABC.log")),
            (std::vector<std::string>{"F5ABC", "JA1XYZ"}));
}

TEST(SetUp, ARestartAfterPracticeTakesThePracticeSetUpWithCtrlEnter) {
  Start first;
  // Practice asks for no power, so the three Enters after the two Downs answer logging mode, port
  // and sent number. N declines the speed check, and Alt+X with Y is the confirmed exit that
  // writes OLM.ini. The slash of the call becomes a hyphen in the file name.
  const Outcome end = first.Run(
      " dl1abc/p{Enter}{Enter}{Enter}Hans Muster{Enter}{Enter}Hauptstrasse 1{Enter}{Enter}"
      "{Down}{Down}{Enter}{Enter}{Enter}N{Wait 10}{Alt+X}Y");
  ASSERT_EQ(end.kind, Outcome::kProgramEnded) << first.Dump();
  ASSERT_TRUE(first.FileExists("DL1ABC-P-practice.log"));
  // The name as the disk has it, and no submission of practice.
  EXPECT_EQ(end.farewell, "Written: the practice log " + first.Folder() + "/DL1ABC-P-practice.LOG");

  Start restart;
  // Each Start has a folder of its own, so the files of the first run are copied to stand for the
  // same disk. Without them this would be another first start.
  for (const auto& name : first.FolderNames()) restart.WriteFile(name, first.ReadFile(name));
  restart.Run(" {Ctrl+Enter}");
  ASSERT_EQ(restart.Waiting(), "SENT NR") << restart.Dump();
  EXPECT_EQ(restart.Text(4, 12, 17), "NAME: Hans Muster");
  EXPECT_EQ(restart.Text(4, 14, 24), "ADDRESS:  Hauptstrasse 1");
  EXPECT_EQ(restart.Text(4, 17, 21), "LOGGING MODE: CW_PLAY");
  EXPECT_EQ(restart.Text(4, 19, 36), "QSO: 0 QSOs in DL1ABC/P practice log");
  EXPECT_FALSE(restart.FileExists("DL1ABC-P.log"));  // practice still keeps out of it
}

TEST(SetUp, TheSetUpComesFromTheLogTheLastRunKept) {
  std::string contestLog = test::LogFile({});
  std::string practiceLog = contestLog;
  practiceLog.replace(practiceLog.find("Hans Muster"), 11, "Hans Practice");
  struct Case {
    // The third digit of that line decides: 1 in 411111 takes the contest log, 3 in 413111 the
    // practice log. When the preferred log is missing, the other one supplies the set-up, as the
    // last two rows show. The shorter name is padded to the same 19 columns, so leftovers of a
    // longer one would be noticed.
    std::string settings;  // the logging mode of the last run on line 2
    bool contest, practice;
    std::string name;
  } cases[] = {
      {"DL1ABC\r\n411111\r\n124\r\n", true, true, "NAME: Hans Muster  "},
      {"DL1ABC\r\n413111\r\n124\r\n", true, true, "NAME: Hans Practice"},
      {"DL1ABC\r\n411111\r\n124\r\n", false, true, "NAME: Hans Practice"},
      {"DL1ABC\r\n413111\r\n124\r\n", true, false, "NAME: Hans Muster  "},
  };
  for (const auto& c : cases) {
    Start s(c.settings, c.contest ? contestLog : "", kStation);
    if (c.practice) s.WriteFile("DL1ABC-practice.log", practiceLog);
    s.Run(" {Ctrl+Enter}");
    ASSERT_EQ(s.Waiting(), "SENT NR") << c.settings << s.Dump();
    EXPECT_EQ(s.Text(4, 12, 19), c.name) << c.settings;
  }
}

TEST(SetUp, ALogGoesOnUnderItsOwnNameWhateverCallItsHeaderNames) {
  std::string earlier =
      test::LogFile({test::QsoLine("14000", "CW", "2004-05-01", "1200", "041", "F5ABC", "007")});
  // Only the header changes, 16 being the length of the text replaced; the file is still stored as
  // DL1ABC.log.
  earlier.replace(earlier.find("CALLSIGN: DL1ABC"), 16, "CALLSIGN: DL1ABC/P");
  Start shown(kSettings, earlier, kStation);
  shown.Run(" {Ctrl+Enter}");
  EXPECT_EQ(shown.Text(4, 9, 18), "CALLSIGN: DL1ABC/P");
  EXPECT_EQ(shown.Text(4, 19, 27), "QSO: 1 QSOs in DL1ABC/P log");

  Start s(kSettings, earlier, kStation);
  // Ctrl+Enter takes the previous set-up, Enter accepts the sent number and N declines the speed
  // check. The rest logs one contact, JA1XYZ with 15, so that the program has to write to the log
  // it loaded.
  Outcome end =
      s.Run(" {Ctrl+Enter}{Wait 1}{Enter}N{Wait 1}JA1XYZ{Tab}15+");  // typed after the load
  ASSERT_EQ(end.kind, Outcome::kScriptUsedUp) << end.error;
  EXPECT_EQ(s.Waiting(), "main screen") << s.Dump();
  EXPECT_EQ(s.Text(14, 2, 17), "DL1ABC/P results:");
  EXPECT_EQ(s.ReadFile("DL1ABC.bak"), earlier);
  std::string log = s.ReadFile("DL1ABC.log");
  EXPECT_NE(log.find("\r\nCALLSIGN: DL1ABC/P\r\n"), std::string::npos) << log;
  EXPECT_EQ(test::CallsIn(log), (std::vector<std::string>{"F5ABC", "JA1XYZ"}));
  // In the last QSO line the 12 columns from offset 30 hold the station's own call. The new
  // contact must carry the call of the header, not that of the file name.
  EXPECT_EQ(log.substr(log.rfind("QSO:") + 30, 12), "DL1ABC/P    ");
  EXPECT_FALSE(s.FileExists("DL1ABC-P.log"));

  // A log found for a call the operator then changed is not the new call's.
  Start other("", test::LogFile({}));
  // Ten Enters answer "not found", category, name, e-mail, three address lines, logging mode, port
  // and power. A screen added to the set-up needs one more.
  std::string toSentNumber;
  for (int screen = 0; screen < 10; ++screen) toSentNumber += "{Enter}";  // "not found" first
  end = other.Run(" DL1ABC{Enter}{Shift+Tab}{Esc}F5XYZ{Enter}" + toSentNumber);
  ASSERT_EQ(end.kind, Outcome::kScriptUsedUp) << end.error;
  ASSERT_EQ(other.Waiting(), "SENT NR") << other.Dump();
  EXPECT_TRUE(other.FileExists("F5XYZ.log"));
  EXPECT_EQ(other.ReadFile("DL1ABC.log"), test::LogFile({}));  // left as it was
  EXPECT_FALSE(other.FileExists("DL1ABC.bak"));
}

TEST(SetUp, AnotherCallDiscardsWhatTheSettingsFileCounted) {
  // The empty call accepts the restored DL1ABC with Enter; {Esc} clears the field before F5XYZ is
  // typed.
  struct Case {
    std::string call, sent;
  } cases[] = {{"", "124"}, {"{Esc}F5XYZ", "001"}};
  for (const auto& c : cases) {
    Start s(kSettings);
    s.Run(" " + c.call + "{Enter}{Enter}{Ctrl+Enter}");
    EXPECT_EQ(s.Waiting(), "CATEGORY") << c.call;  // too few items for Ctrl+Enter here
  }
  // The settings file's serial belongs to its own call.
  for (const auto& c : cases) {
    // The five Enters after "Street 1" answer two address lines, logging mode, port and power. The
    // sent number then shows the restored 124 for DL1ABC but 001 for F5XYZ.
    Start s(kSettings);
    s.Run(" " + c.call + "{Enter}{Enter}{Enter}Hans{Enter}{Enter}Street 1{Enter}{Enter}{Enter}" +
          "{Enter}{Enter}");
    ASSERT_EQ(s.Waiting(), "SENT NR") << c.call << s.Dump();
    EXPECT_EQ(s.Text(14, 20, 3), c.sent) << c.call;
  }
}

TEST(SetUp, AnyKeyGoesOnWhereTheScreenSaysAnyKeyAndAltXEnds) {
  // Keys that edit, move or go back on other screens must simply go on here. A new Start for each
  // key and window keeps one try from affecting the next.
  for (const std::string key : {"x", "{Esc}", "{F1}", "{Up}", "{Tab}", "{Enter}", "{Ctrl+Enter}"}) {
    Start memory;
    memory.Run(key);
    EXPECT_EQ(memory.Waiting(), "CALLSIGN") << key;
    Start noLog;
    noLog.Run(" DL1ABC{Enter}" + key);
    EXPECT_EQ(noLog.Waiting(), "CATEGORY") << key;
  }
  Start quit;
  const Outcome end = quit.Run(" DL1ABC{Enter}{Alt+X}");
  EXPECT_EQ(end.kind, Outcome::kProgramEnded);
  EXPECT_FALSE(quit.FileExists("DL1ABC.log"));
}

TEST(SetUp, TheListsMoveRoundAndJumpToTheirEnds) {
  // Where each list stood, which nothing may be left of.
  struct Place {
    // A strip of count columns inside the area the list covered, starting at x on row y. It must
    // be blank once the entry is taken.
    int x, y, count;
  };
  constexpr Place kCategoryList{13, 17, 11}, kModeList{25, 20, 3}, kPortList{19, 22, 6},
      kPowerList{33, 19, 6};
  // From SOAB-RTTY, third of seven categories, five Downs pass the last entry and come round to
  // SOAB-CW, the first. On the logging modes {End} lands on WRITELOG, the second of three, while
  // {Up} from OPERATING comes round to CW_PLAY, the third. The blank before each chosen text pins
  // the column where the entry starts.
  struct Case {
    std::string keys;
    int x, row;
    std::string chosen;
    Place list;
  } cases[] = {
      {kToCategory + "{Up}{Enter}", 13, 10, " SOAB-SSB", kCategoryList},  // from SOAB-RTTY
      {kToCategory + "{Down}{Down}{Down}{Down}{Down}{Enter}", 13, 10, " SOAB-CW", kCategoryList},
      {kToCategory + "{PgDn}{Enter}", 13, 10, " SWL      ", kCategoryList},
      {kToCategory + "{End}{Home}{Enter}", 13, 10, " SOAB-CW", kCategoryList},
      {kToCategory + "{Ctrl+End}{Enter}", 13, 10, " SOAB-RTTY", kCategoryList},
      {kToLoggingMode + "{End}{Enter}", 17, 17, " WRITELOG ", kModeList},
      {kToLoggingMode + "{Ctrl+PgDn}{Enter}", 17, 17, " WRITELOG ", kModeList},
      {kToLoggingMode + "{Up}{Enter}", 17, 17, " CW_PLAY  ", kModeList},
      {kToLoggingMode + "{Up}{Ctrl+Home}{Enter}", 17, 17, " OPERATING", kModeList},
      {kToCwPort + "{Up}{Enter}", 12, 18, " NONE", kPortList},
      {kToCwPort + "{Ctrl+End}{Enter}", 12, 18, " NONE", kPortList},
      {kToCwPort + "{Down}{Down}{Enter}", 12, 18, " COM3", kPortList},
      {kToCwPort + "{PgDn}{Ctrl+PgUp}{Enter}", 12, 18, " COM1", kPortList},
      {kToPower + "{Up}{Enter}", 26, 18, " QRP ", kPowerList},
      {kToPower + "{Down}{Enter}", 26, 18, " LOW ", kPowerList},
      {kToPower + "{End}{Home}{Enter}", 26, 18, " HIGH", kPowerList},
  };
  for (const auto& c : cases) {
    Start s;
    s.Run(c.keys);
    EXPECT_EQ(s.Text(c.x, c.row, static_cast<int>(c.chosen.size())), c.chosen) << c.keys;
    EXPECT_EQ(s.Text(c.list.x, c.list.y, c.list.count), std::string(c.list.count, ' ')) << c.keys;
  }
}

TEST(SetUp, EachListsLabelShowsTheHighlightedEntry) {
  struct Case {
    std::string keys, label, shown;
    int listX, listTop, rows;
  } cases[] = {
      {kToCategory, "CATEGORY:", "SOAB-RTTY", 14, 11, 7},
      {kToCategory + "{Down}", "CATEGORY:", "SOAB-MIX ", 14, 11, 7},
      {kToCategory + "{Home}", "CATEGORY:", "SOAB-CW  ", 14, 11, 7},
      {kToLoggingMode, "LOGGING MODE:", "OPERATING", 18, 18, 3},
      {kToLoggingMode + "{Down}{Down}", "LOGGING MODE:", "CW_PLAY  ", 18, 18, 3},
      {kToLoggingMode + "{End}", "LOGGING MODE:", "WRITELOG ", 18, 18, 3},
      {kToCwPort, "CW PORT:", "COM1", 20, 18, 7},
      {kToCwPort + "{Up}", "CW PORT:", "NONE", 20, 18, 7},
      {kToCwPort + "{Down}{Down}{Down}{Down}", "CW PORT:", "LPT1", 20, 18, 7},
  };
  for (const auto& c : cases) {
    Start s;
    s.Run(c.keys);
    const int row = c.label == "CATEGORY:" ? 10 : c.label == "CW PORT:" ? 18 : 17;
    const int size = static_cast<int>(c.shown.size());
    EXPECT_EQ(s.Text(4, row, static_cast<int>(c.label.size()) + 1 + size), c.label + " " + c.shown)
        << c.keys << "\n"
        << s.Dump();
    // The highlight, the entry Enter takes, is the same one.
    int highlighted = 0;
    // The highlight is found by its red background. 0 can stand for "none" because the lists start
    // at row 11 or 18.
    for (int r = c.listTop; r < c.listTop + c.rows; ++r)
      if (s.Background(c.listX, r) == 4) highlighted = r;
    ASSERT_NE(highlighted, 0) << c.keys;
    EXPECT_EQ(s.Text(c.listX, highlighted, size), c.shown) << c.keys;
  }
}

TEST(SetUp, WritelogAsksForNoKeyerPort) {
  // The settings file holds COM1; End on the logging modes chooses WRITELOG.
  const std::string keys =
      " {Enter}{Enter}{Enter}Hans{Enter}{Enter}Street 1{Enter}{Enter}{End}{Enter}{Enter}";
  Start s(kSettings);
  s.Run(keys);
  ASSERT_EQ(s.Waiting(), "SENT NR");
  EXPECT_EQ(s.Text(4, 18, 14), "CW PORT:      ");
  EXPECT_EQ(s.Foreground(4, 18), 7);
  EXPECT_EQ(s.Text(20, 18, 11), "POWER: HIGH");  // asked all the same

  Start exit(kSettings);  // the sent number, the contest date, then the exit
  EXPECT_EQ(exit.Run(keys + "{Enter}{Enter}{Alt+X}Y").kind, Outcome::kProgramEnded);
  const std::string ini = exit.ReadFile("OLM.ini");
  EXPECT_EQ(ini.substr(8, 6), "412710");                   // WRITELOG, port NONE
  EXPECT_EQ(std::count(ini.begin(), ini.end(), '\n'), 4);  // the power is not its
  EXPECT_EQ(exit.ReadFile("Station.ini"), "POWER=HIGH\r\n");
}

TEST(SetUp, TheFieldsEditAtTheCursor) {
  struct Case {
    std::string keys;
    int x, y;
    std::string shown;
  } cases[] = {
      {" dl1-a bc", 14, 9, "DL1ABC"},  // raised; no "-" and no blank in a call
      {" DL1ABCDEFGHIJK", 14, 9, "DL1ABCDEFGHI "},
      {" DL1ABCDEFGHI{Left}X", 14, 9, "DL1ABCDEFGHX "},  // the last character drops out
      {" DL1AB{Home}{Del}X{End}C{Left}{Left}{Backspace}", 14, 9, "XL1BC "},
      {" DL1ABC{Esc}F5", 14, 9, "F5    "},
      {kToName + "hans-Peter o'Neil", 10, 12, "hans-Peter oNeil"},
      {kToName + std::string(50, 'a'), 10, 12, std::string(43, 'a') + " "},
      {kToEmail + "a b@c.d", 12, 13, "ab@c.d "},
      {kToSection + "lo-Mi x7", 17, 11, "LO-MI X "},
  };
  for (const auto& c : cases) {
    Start s;
    s.Run(c.keys);
    EXPECT_EQ(s.Text(c.x, c.y, static_cast<int>(c.shown.size())), c.shown) << c.keys;
  }
}

TEST(SetUp, AltXOnAnyScreenEndsTheProgramBeforeAnythingIsWritten) {
  // The scripts go no further than the power screen, since Station.ini and the log header are on
  // disk by the time the sent number is asked. The first entry is spelled as a std::string because
  // the elements of the list must share one type.
  for (const std::string& keys : {std::string(" "), kToCategory, kToName, kToAddress,
                                  kToLoggingMode, kToCwPort, kToPower, kToSection}) {
    Start s;
    Outcome end = s.Run(keys + "{Alt+X}");
    EXPECT_EQ(end.kind, Outcome::kProgramEnded) << keys;
    EXPECT_EQ(end.exitCode, 0);
    // Black in mid-screen and a blank row 9, where the call sign stood, show that the screen was
    // cleared on the way out.
    EXPECT_EQ(s.Background(40, 12), 0);
    EXPECT_EQ(s.Row(9), std::string(80, ' '));
    EXPECT_FALSE(s.FileExists("DL1ABC.log"));
    EXPECT_FALSE(s.FileExists("OLM.ini"));
    EXPECT_FALSE(s.FileExists("Station.ini"));
  }
}

}  // namespace
}  // namespace olm
