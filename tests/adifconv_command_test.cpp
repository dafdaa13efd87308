// The converter from a script: each log's line on standard output, errors on
// standard error, and the exit status.
#include "adifconv/command_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/adif_reader.h"
#include "tests/support/cabrillo_v3.h"
#include "tests/support/log_fixture.h"
#include "tests/support/scenario.h"

namespace olm {
namespace {

struct Command : test::Scenario {
  std::ostringstream out, err;
  std::string Path(const std::string& name) const { return Folder() + "/" + name; }
  int Run(std::vector<std::string> arguments) {
    return RunConverterCommand(arguments, time, out, err);
  }
};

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
    Command s;
    std::string file = c.file;
    if (file == "DL1ABC.log") s.WriteFile("DL1ABC.log", WorkingLog());
    if (file == "/") std::filesystem::create_directory(s.Path("DL1ABC.log"));
    if (file == "text") s.WriteFile("DL1ABC.log", "<CALL:5>F5ABC<EOR>\n");
    EXPECT_EQ(s.Run({s.Path("DL1ABC.log")}), c.status) << c.what;
    std::string said = c.status == kConvertedAll ? s.out.str() : s.err.str();
    EXPECT_NE(said.find(c.said), std::string::npos) << c.what << ": " << said;
    EXPECT_EQ(s.FileExists("DL1ABC.adi"), c.status == kConvertedAll) << c.what;
  }
}

TEST(ConverterCommand, SeveralLogsAndOneFailingConvertTheRest) {
  Command s;
  s.WriteFile("A.log", WorkingLog());
  s.WriteFile("B.log", WorkingLog());
  EXPECT_EQ(s.Run({s.Path("A.log"), s.Path("missing.log"), s.Path("B.log")}), kSomeLogFailed);
  EXPECT_TRUE(s.FileExists("A.adi"));
  EXPECT_TRUE(s.FileExists("B.adi"));
  EXPECT_EQ(test::ReadAdif(s.ReadFile("B.adi")).records.size(), 2u);
}

TEST(ConverterCommand, CabrilloWritesTheSubmissionWhereOutSays) {
  Command s;
  s.WriteFile("DL1ABC.log", WorkingLog());
  EXPECT_EQ(s.Run({"--cabrillo", "-o", s.Path("entry.cbr"), s.Path("DL1ABC.log")}), kConvertedAll)
      << s.err.str();
  test::CabrilloV3 cbr = test::ReadCabrilloV3(s.ReadFile("entry.cbr"));
  EXPECT_TRUE(cbr.problems.empty()) << ::testing::PrintToString(cbr.problems);
  ASSERT_EQ(cbr.qsos.size(), 2u);
  EXPECT_EQ(cbr.qsos[0].kilohertz, 14025);
  EXPECT_EQ(cbr.qsos[1].exchange, "MI");
  EXPECT_EQ(cbr.Tag("CLAIMED-SCORE"), "1");  // the fixture's score table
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
  for (const auto& c : cases) {
    Command s;
    EXPECT_EQ(s.Run(c.arguments), c.status) << c.said;
    EXPECT_NE((s.out.str() + s.err.str()).find(c.said), std::string::npos) << c.said;
  }
}

}  // namespace
}  // namespace olm
