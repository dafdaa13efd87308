// The converter from a script: each log's line on standard output, errors on
// standard error, and the exit status.
#include "adifconv/command_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/adif_reader.h"
#include "tests/support/cabrillo_v3.h"
#include "tests/support/log_fixture.h"
#include "tests/support/scenario.h"

namespace olm {
namespace {

// Runs the command as a script would, with its two streams caught as strings and the scenario's
// clock in place of the real one. The arguments are those after the program's name. The streams
// keep what earlier runs wrote, so each case makes a new Command.
struct Command : test::Scenario {
  std::ostringstream out, err;
  // The command takes full paths, while WriteFile, ReadFile and FileExists of the scenario take
  // names within its folder.
  std::string Path(const std::string& name) const { return Folder() + "/" + name; }
  int Run(std::vector<std::string> arguments) {
    return RunConverterCommand(arguments, time, out, err);
  }
};

// Other tests rely on what is in this log: two contacts, the first on 14025 and the second with
// the exchange MI, a CATEGORY-POWER tag and the category SOAB-CW. Change one of these and the
// expectations further down change with it.
std::string WorkingLog() {
  return test::LogFile({test::QsoLine("14025", "CW", "2004-05-01", "1200", "001", "F5ABC", "007"),
                        test::QsoLine("21000", "SB", "2004-05-01", "1201", "002", "I2XYZ", "MI")},
                       true);
}

TEST(ConverterCommand, EachLogGivesItsLineAndTheExitStatusTellsTheWorst) {
  struct Case {
    const char* what;
    const char* file;  // written into the folder, or a folder made where it is "/"
    int status;
    const char* said;  // on standard output, else on standard error
  } cases[] = {
      {"a working log", "DL1ABC.log", kConvertedAll, "2 contacts converted, 0 lines skipped"},
      {"a missing log", "", kSomeLogFailed, "DL1ABC.log: not found"},
      {"a folder in its place", "/", kSomeLogFailed, "is a folder, not a file"},
      {"a foreign file", "text", kSomeLogFailed, "no contact read: not a Cabrillo log?"},
  };
  for (const auto& c : cases) {
    // The log given to the command is DL1ABC.log in every case; the case's file field only selects
    // what is put there, and "" puts nothing.
    Command s;
    std::string file = c.file;
    if (file == "DL1ABC.log") s.WriteFile("DL1ABC.log", WorkingLog());
    if (file == "/") std::filesystem::create_directory(s.Path("DL1ABC.log"));
    if (file == "text") s.WriteFile("DL1ABC.log", "<CALL:5>F5ABC<EOR>\n");
    EXPECT_EQ(s.Run({s.Path("DL1ABC.log")}), c.status) << c.what;
    // Only a full success is looked for on standard output; the reason for a failure must be on
    // standard error.
    std::string said = c.status == kConvertedAll ? s.out.str() : s.err.str();
    EXPECT_NE(said.find(c.said), std::string::npos) << c.what << ": " << said;
    // A log that fails must leave no output behind, not even an empty one.
    EXPECT_EQ(s.FileExists("DL1ABC.adi"), c.status == kConvertedAll) << c.what;
  }
}

TEST(ConverterCommand, SeveralLogsAndOneFailingConvertTheRest) {
  Command s;
  s.WriteFile("A.log", WorkingLog());
  s.WriteFile("B.log", WorkingLog());
  // The missing log stands in the middle, so B.log shows that the run goes on after a failure, and
  // the status shows that a later success does not hide it.
  EXPECT_EQ(s.Run({s.Path("A.log"), s.Path("missing.log"), s.Path("B.log")}), kSomeLogFailed);
  EXPECT_TRUE(s.FileExists("A.adi"));
  EXPECT_TRUE(s.FileExists("B.adi"));
  EXPECT_EQ(test::ReadAdif(s.ReadFile("B.adi")).records.size(), 2u);
}

TEST(ConverterCommand, CabrilloWritesTheSubmissionWhereOutSays) {
  Command s;
  s.WriteFile("DL1ABC.log", WorkingLog());
  // Without -o the submission would take the log's name with .cbr; here it must go to the given
  // path.
  EXPECT_EQ(s.Run({"--cabrillo", "-o", s.Path("entry.cbr"), s.Path("DL1ABC.log")}), kConvertedAll)
      << s.err.str();
  test::CabrilloV3 cbr = test::ReadCabrilloV3(s.ReadFile("entry.cbr"));
  EXPECT_TRUE(cbr.problems.empty()) << ::testing::PrintToString(cbr.problems);
  ASSERT_EQ(cbr.qsos.size(), 2u);
  EXPECT_EQ(cbr.qsos[0].kilohertz, 14025);
  EXPECT_EQ(cbr.qsos[1].exchange, "MI");
  EXPECT_EQ(cbr.Tag("CLAIMED-SCORE"), "1");  // the fixture's score table
}

// Every name of the folder with what it holds (a folder as "/"), links
// followed: what the files are as a reader sees them.
std::map<std::string, std::string> Snapshot(const Command& s) {
  // A map compares as a whole, so one EXPECT_EQ finds a file that was added, removed or changed.
  // The directory test comes first because a folder, or a link to one, cannot be read as a file.
  std::map<std::string, std::string> files;
  for (const std::string& name : s.FolderNames())
    files[name] = std::filesystem::is_directory(s.Path(name)) ? "/" : s.ReadFile(name);
  return files;
}

// The 3.0 in its first line is what sets it apart from the logs that --cabrillo accepts, which
// begin with 2.0 in these tests.
constexpr const char* kSubmission =
    "START-OF-LOG: 3.0\r\nCALLSIGN: DL1ABC\r\nCONTEST: OLM-INTERNATIONAL-DX-CONTEST\r\n"
    "CATEGORY-MODE: CW\r\n"
    "QSO: 14025 CW 2004-05-01 1200 DL1ABC        599 001    F5ABC         599 007\r\n"
    "END-OF-LOG:\r\n";

TEST(ConverterCommand, NoOutputIsWrittenOverALogAndNothingAtAllWhenOneWouldBe) {
  struct Case {
    const char* what;
    std::vector<std::string> arguments;  // names in the folder, options as they are
    const char* said;
  } cases[] = {
      {"the log as its output", {"-o", "DL1ABC.log", "DL1ABC.log"}, "is the log"},
      {"its name in another case", {"-o", "dl1abc.LOG", "DL1ABC.log"}, "is the log"},
      {"a link to the log", {"-o", "link.adi", "DL1ABC.log"}, "is the log"},
      {"the log through a link", {"-o", "DL1ABC.log", "link.adi"}, "is the log"},
      {"a hard link to the log", {"-o", "hard.adi", "DL1ABC.log"}, "is the log"},
      {"its folder through a link", {"-o", "via/dl1abc.log", "DL1ABC.log"}, "is the log"},
      {"an ADIF file given as the log", {"DL1ABC.adi"}, "is the log"},
      {"the output of another log", {"DL1ABC.log", "DL1ABC.adi"}, "is the log"},
      {"two logs onto one output", {"DL1ABC.log", "DL1ABC.bak"}, "would both be written to"},
      {"one log twice", {"DL1ABC.log", "via/dl1abc.LOG"}, "would both be written to"},
      {"a submission onto itself", {"--cabrillo", "DL1ABC.cbr"}, "is the log"},
      {"a submission to --cabrillo",
       {"--cabrillo", "-o", "new.cbr", "DL1ABC.cbr"},
       "is already a Cabrillo 3.0 submission"},
      {"a submission beside a working log",
       {"--cabrillo", "DL1ABC.log", "entry.txt"},
       "is already a Cabrillo 3.0 submission"},
  };
  // The outputs that collide are often the default ones: DL1ABC.log and DL1ABC.bak both lead to
  // DL1ABC.adi, and via/dl1abc.LOG leads to the same file through the link and in another case.
  // One bad argument stops the whole run, so the good working log beside entry.txt is not
  // converted either.
  for (const auto& c : cases) {
    Command s;
    s.WriteFile("DL1ABC.log", WorkingLog());
    s.WriteFile("DL1ABC.bak", WorkingLog());
    s.WriteFile("DL1ABC.adi", "<CALL:5>F5ABC<EOR>\r\n");
    s.WriteFile("DL1ABC.cbr", kSubmission);
    s.WriteFile("entry.txt", kSubmission);
    // The target is relative and is resolved from the link's own folder. The hard link below needs
    // a full path and a log that already exists, and nothing in its name tells that it is the log:
    // only the identity of the file does. With "." as its target, via/X is the X of this folder.
    std::filesystem::create_symlink("DL1ABC.log", s.Path("link.adi"));
    std::filesystem::create_hard_link(s.Path("DL1ABC.log"), s.Path("hard.adi"));
    std::filesystem::create_directory_symlink(".", s.Path("via"));
    // Taken after the links are made, so that whatever differs later was done by the command.
    const auto before = Snapshot(s);
    std::vector<std::string> arguments;
    // Options pass unchanged and everything else becomes a path in the folder, the value after -o
    // included.
    for (const std::string& a : c.arguments) arguments.push_back(a[0] == '-' ? a : s.Path(a));
    EXPECT_EQ(s.Run(arguments), kRefused) << c.what;
    EXPECT_NE(s.err.str().find(c.said), std::string::npos) << c.what << ": " << s.err.str();
    EXPECT_NE(s.err.str().find("nothing written"), std::string::npos) << c.what;
    EXPECT_EQ(s.out.str(), "") << c.what;
    EXPECT_EQ(Snapshot(s), before) << c.what;
  }
}

// Another program's log gives its own categories, in Cabrillo 2.0's one line
// or in 3.0's tags; what it does not give is left out, named, and the exit
// status says so. The working log maps its category, and names its power
// only once the set-up has asked for it.
TEST(ConverterCommand, CabrilloMakesUpNoCategory) {
  using Tags = std::vector<std::pair<std::string, std::string>>;
  const std::string qsos =
      test::QsoLine("14025", "CW", "2004-05-01", "1200", "001", "F5ABC", "007") + "\r\n" +
      "END-OF-LOG:\r\n";
  std::string beforeThePower = WorkingLog();
  // erase with one argument removes everything from the tag to the end of the log, so the contacts
  // must stand before the tag, or the check for contacts at the end would fail. If the fixture
  // lost the tag, find would give npos and erase would throw, rather than let an unchanged log
  // through.
  beforeThePower.erase(beforeThePower.find("CATEGORY-POWER:"));
  std::string listener = WorkingLog();
  listener.replace(listener.find("SOAB-CW"), 7, "SWL");
  // Not every absent tag counts as left out. CONTEST and the band, mode and power categories are
  // named and change the status, while a missing CATEGORY-TRANSMITTER or OPERATORS passes in
  // silence. A tag of the log's own goes before the CATEGORY line: MULTI-ONE gives MULTI-OP, but
  // the transmitter stays TWO.
  struct Case {
    const char* what;
    std::string log;
    int status;
    Tags tags;                        // as written
    std::vector<std::string> absent;  // never written, not even empty
    const char* said;                 // on standard error, "" for nothing
  } cases[] = {
      {"a 2.0 log's category line",
       "START-OF-LOG: 2.0\r\nCREATED-BY: N1MM Logger+\r\nCONTEST: CQ-WW-CW\r\n"
       "CALLSIGN: K1ABC\r\nCATEGORY: SINGLE-OP ALL LOW CW\r\n" +
           qsos,
       kConvertedAll,
       {{"CALLSIGN", "K1ABC"},
        {"CONTEST", "CQ-WW-CW"},
        {"CATEGORY-OPERATOR", "SINGLE-OP"},
        {"CATEGORY-BAND", "ALL"},
        {"CATEGORY-MODE", "CW"},
        {"CATEGORY-POWER", "LOW"}},
       {"CATEGORY-TRANSMITTER", "OPERATORS", "NAME", "EMAIL", "SOAPBOX", "CLAIMED-SCORE"},
       ""},
      {"3.0 tags in a 2.0 log",
       "START-OF-LOG: 2.0\r\nCONTEST: CQ-WPX-SSB\r\nCALLSIGN: K1ABC\r\nCATEGORY: MULTI-ONE\r\n"
       "CATEGORY-TRANSMITTER: TWO\r\nCATEGORY-BAND: 20M\r\nCATEGORY-MODE: SSB\r\n"
       "CATEGORY-POWER: high\r\nOPERATORS: K1ABC K2DEF\r\nCLAIMED-SCORE: 1234\r\n" +
           qsos,
       kConvertedAll,
       {{"CATEGORY-OPERATOR", "MULTI-OP"},
        {"CATEGORY-TRANSMITTER", "TWO"},
        {"CATEGORY-BAND", "20M"},
        {"CATEGORY-POWER", "HIGH"},
        {"OPERATORS", "K1ABC K2DEF"},
        {"CLAIMED-SCORE", "1234"}},
       {},
       ""},
      {"a log that names next to nothing",
       "START-OF-LOG: 2.0\r\nCALLSIGN: K1ABC\r\nCATEGORY: SINGLE-OP\r\n" + qsos,
       kTagsLeftOut,
       {{"CALLSIGN", "K1ABC"}, {"CATEGORY-OPERATOR", "SINGLE-OP"}},
       {"CONTEST", "CATEGORY-BAND", "CATEGORY-MODE", "CATEGORY-POWER", "CATEGORY-TRANSMITTER",
        "OPERATORS"},
       "the log gives no CONTEST, CATEGORY-BAND, CATEGORY-MODE, CATEGORY-POWER, left out"},
      {"the working log",
       WorkingLog(),
       kConvertedAll,
       {{"CONTEST", "OLM-INTERNATIONAL-DX-CONTEST"},
        {"CATEGORY-MODE", "CW"},
        {"CATEGORY-POWER", "LOW"},
        {"CATEGORY-TRANSMITTER", "ONE"},
        {"OPERATORS", "DL1ABC"}},
       {"SOAPBOX"},  // written empty in the working log
       ""},
      {"a listener's working log",
       listener,
       kConvertedAll,
       {{"CATEGORY-OPERATOR", "SINGLE-OP"}, {"CATEGORY-TRANSMITTER", "SWL"}},
       {"CATEGORY-POWER"},  // no transmitter, no power
       ""},
      {"a working log before its power was asked",
       beforeThePower,
       kTagsLeftOut,
       {{"CATEGORY-MODE", "CW"}},
       {"CATEGORY-POWER"},
       "the log gives no CATEGORY-POWER, left out"},
  };
  for (const auto& c : cases) {
    Command s;
    s.WriteFile("LOG.txt", c.log);
    // kTagsLeftOut is no failure: the submission is still written and the line with the count
    // still printed, as the checks below require.
    EXPECT_EQ(s.Run({"--cabrillo", s.Path("LOG.txt")}), c.status) << c.what << s.err.str();
    EXPECT_NE(s.out.str().find(" contacts converted"), std::string::npos) << c.what;
    // The empty case needs its own branch, since find("") succeeds in any text and would let an
    // unexpected message pass.
    if (*c.said == '\0') {
      EXPECT_EQ(s.err.str(), "") << c.what;
    } else {
      EXPECT_NE(s.err.str().find(c.said), std::string::npos) << c.what << ": " << s.err.str();
    }
    test::CabrilloV3 cbr = test::ReadCabrilloV3(s.ReadFile("LOG.cbr"));
    for (const auto& [tag, value] : c.tags) EXPECT_EQ(cbr.Tag(tag), value) << c.what << " " << tag;
    // Counted rather than compared with "", so that a tag written without a value is caught too.
    for (const std::string& tag : c.absent)
      EXPECT_EQ(cbr.tags.count(tag), 0u) << c.what << " " << tag;
    // Covers the tags that the case does not list. END-OF-LOG is let off because it carries no
    // value.
    for (const auto& [tag, values] : cbr.tags)
      for (const std::string& value : values)
        EXPECT_TRUE(tag == "END-OF-LOG" || !value.empty()) << c.what << ": " << tag << " empty";
    EXPECT_FALSE(cbr.qsos.empty()) << c.what;
  }
}

TEST(ConverterCommand, HelpVersionAndBadArguments) {
  struct Case {
    std::vector<std::string> arguments;
    int status;
    const char* said;
  } cases[] = {
      {{"--help"}, kConvertedAll, "usage: olm-adifconv"},
      {{"--version"}, kConvertedAll, "olm-adifconv " OLM_VERSION},
      {{"--frobnicate", "x.log"}, kRefused, "unknown option --frobnicate"},
      {{"-o", "out.adi", "a.log", "b.log"}, kRefused, "-o takes one LOG only"},
      {{"--cabrillo"}, kRefused, "no LOG given"},
  };
  // The names here are no files of the folder, yet the status is kRefused and not kSomeLogFailed:
  // the arguments are judged before a log is looked for. Help and version share the status of a
  // full success.
  for (const auto& c : cases) {
    Command s;
    EXPECT_EQ(s.Run(c.arguments), c.status) << c.said;
    // Both streams are joined, so this test does not tell which of them carries the text.
    EXPECT_NE((s.out.str() + s.err.str()).find(c.said), std::string::npos) << c.said;
  }
}

}  // namespace
}  // namespace olm
