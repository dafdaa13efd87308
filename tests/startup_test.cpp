/*
 * Runs the whole program, or one of its start-up functions, in a scripted Scenario and checks the
 * screen, the exit and the files left behind. Free memory goes to the constructor; keys and files
 * must be set before RunProgram. A run that asks for a key when none is left stops with
 * kScriptUsedUp, so the screen can be read as it stood at the prompt. The later tests skip the
 * program and call OpenMistakesList or ResetScoreCounters on the Scenario's session.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/startup.h"
#include "entry/score_reset.h"
#include "platform/program_end.h"
#include "simulator/mistakes_list.h"
#include "tests/support/scenario.h"

namespace olm {
namespace {

using test::Outcome;
using test::Scenario;

// 6399 bytes is one short of the least that starts: the next test gets its window with 6400.
TEST(FreeMemory, BelowTheThresholdTheProgramRefusesToStart) {
  Scenario s(6399);
  EXPECT_EQ(s.RunProgram().kind, Outcome::kScriptUsedUp);  // waiting at the message
  EXPECT_EQ(s.Text(28, 10, 23), " Not enough free memory");
  EXPECT_EQ(s.Text(28, 11, 19), "    for operations!");
  EXPECT_EQ(s.Text(28, 12, 21), "   Any key to exit...");
  EXPECT_EQ(s.Background(28, 10), 4);
  EXPECT_EQ(s.Foreground(29, 10), 15);

  // The same start with a key queued: the program takes it, blanks the message and ends with exit
  // code 0.
  Scenario again(6399);
  again.Keys("x");
  Outcome end = again.RunProgram();
  EXPECT_EQ(end.kind, Outcome::kProgramEnded);
  EXPECT_EQ(end.exitCode, 0);
  EXPECT_EQ(again.Text(28, 10, 23), std::string(23, ' '));
}

TEST(FreeMemory, TheWindowTellsTheMemoryAndTheContactsItHolds) {
  // A kB is 1000 bytes here, the rest cut off: 512000 shows as 512 and 6400 as 6. At 6400 the
  // program starts, though with room for 0 contacts.
  struct Case {
    std::size_t free;
    const char* memoryLine;
    const char* contactsLine;
  } cases[] = {
      {6400, "  6 kB of free memory", " for more than 0 QSOs!"},
      {512000, "  512 kB of free memory", " for more than 6400 QSOs!"},
  };
  for (const auto& c : cases) {
    Scenario s(c.free);
    s.RunProgram();
    EXPECT_EQ(s.Row(10).substr(27, std::string(c.memoryLine).size()), c.memoryLine);
    EXPECT_EQ(s.Row(11).substr(27, std::string(c.contactsLine).size()), c.contactsLine);
    EXPECT_EQ(s.Text(28, 12, 15), "           OK ?");
    EXPECT_EQ(s.Text(28, 13, 48 - 21), "   Any key to continue     ");
    EXPECT_EQ(s.Text(28, 14, 21), "   or  \"Alt+X\" to EXI");  // the prompt wraps in the window
    EXPECT_EQ(static_cast<int>(s.crt.At(26, 9).ch), 201);      // framed
  }
}

TEST(FreeMemory, AltXEndsBeforeAnyFileIsWrittenAndAPlainXGoesOn) {
  Scenario quit;
  quit.Keys("{Alt+X}");
  Outcome end = quit.RunProgram();
  EXPECT_EQ(end.kind, Outcome::kProgramEnded);
  EXPECT_EQ(end.exitCode, 0);
  EXPECT_TRUE(std::filesystem::is_empty(quit.Folder()));

  Scenario go;
  go.WriteFile("DXCC.lst", "1 DL, Germany\r\n");
  go.WriteFile("Texts.lst", "F1:  CQ TEST $\r\n");
  go.Keys("X");
  EXPECT_EQ(go.RunProgram().kind, Outcome::kScriptUsedUp);
  EXPECT_EQ(go.Dump().find("free memory"), std::string::npos);
  EXPECT_EQ(go.Text(4, 9, 9), "CALLSIGN:");  // the set-up begins
}

TEST(MistakesList, CreatedWithItsHeaderOnceAndThenOnlyAppended) {
  Scenario s;
  Session& session = s.session();
  // A slash cannot stand in a file name, so the file is IK2ABC-P.ubn while the header keeps the
  // call unchanged.
  session.state.contest.ownCall = "IK2ABC/P";
  OpenMistakesList(session.platform.files, session.state.contest);
  std::string header =
      "Contest: OLM INTERNATIONAL DX CONTEST\r\n"
      "         IK2ABC/P mistakes list\r\n"
      "\r\n"
      "BAND MODE UT STATION     SENT RCVD   Mistakes\r\n"
      "\r\n";
  EXPECT_EQ(s.ReadFile("IK2ABC-P.ubn"), header);
  // This line would be lost if the second call wrote the file anew.
  s.WriteFile("IK2ABC-P.ubn", header + "a mistake\r\n");
  OpenMistakesList(session.platform.files, session.state.contest);
  EXPECT_EQ(s.ReadFile("IK2ABC-P.ubn"), header + "a mistake\r\n");
}

TEST(MistakesList, FailingToCreateItIsFatal) {
  Scenario s;
  Session& session = s.session();
  session.state.contest.ownCall = "DL1ABC";
  s.files.FailOpeningFor("DL1ABC.ubn");
  EXPECT_THROW(OpenMistakesList(session.platform.files, session.state.contest), FatalIoError);
}

TEST(ResetScoreCounters, KeepsOnlyStationsDatabaseEntriesWithTheirFlagsBlank) {
  Scenario s;
  Session& session = s.session();
  // The '*' of an entry to keep stands at index 14. Padding gives IK2XYZ a blank there, so it is
  // dropped; in the others all that follows the '*' is blanked.
  auto entry = [](std::string_view text) {
    DupeEntry e{};
    std::string padded(text);
    padded.resize(kDupeEntryLength, ' ');
    std::copy(padded.begin(), padded.end(), e.text.begin());
    return e;
  };
  session.dupes = DupeTable{entry("DL1ABC        *1  1"), entry("IK2XYZ    MI1 "),
                            entry("IK2ZZZ    MI  *   1  1")};
  session.score.totals[4] = 30;
  session.score.dxccWorked[7][4] = true;
  session.state.counters.bandMinutes[4] = 12;
  ResetScoreCounters({session.dupes, session.score}, session.platform.memory,
                     session.state.counters, session.state.display);
  ASSERT_EQ(session.dupes.StationCount(), 2u);
  EXPECT_EQ(session.dupes.Nth(0).View(), "DL1ABC        *               ");
  EXPECT_EQ(session.dupes.Nth(1).View(), "IK2ZZZ    MI  *               ");
  EXPECT_EQ(session.score.totals[4], 0);
  EXPECT_FALSE(session.score.dxccWorked[7][4]);
  EXPECT_EQ(session.state.counters.bandMinutes[4], 0);
  // One of three entries goes, so exactly one kDupeEntryBlock comes on top of 512000.
  EXPECT_EQ(s.memory.LargestFreeBlock(), 512000u + kDupeEntryBlock);  // the dropped entry
}

}  // namespace
}  // namespace olm
