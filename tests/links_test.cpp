// Links in the working folder: a working log kept elsewhere through a link is
// written where the link leads, and the files the program makes beside it are
// never written through one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "log/log_loader.h"
#include "panes/main_screen.h"
#include "tests/support/contest.h"
#include "tests/support/log_fixture.h"

namespace olm {
namespace {

using test::CallsIn;
using test::LogFile;
using test::Outcome;
using test::QsoLine;
using test::Scenario;

void MakeLink(const Scenario& s, const std::string& name, const std::string& target) {
  ASSERT_EQ(symlink(target.c_str(), (s.Folder() + "/" + name).c_str()), 0) << name;
}

bool IsLink(const Scenario& s, const std::string& name) {
  return std::filesystem::is_symlink(s.Folder() + "/" + name);
}

std::vector<std::string> FiveContacts() {
  std::vector<std::string> lines;
  for (const char* call : {"F5ABC", "JA1XYZ", "K1ABC", "F6ABC", "JA2XYZ"})
    lines.push_back(QsoLine("14000", "CW", "2004-05-01", "1200", "001", call, "007"));
  return lines;
}

// Loaded, two contacts logged, one edited: every rewrite goes where the link
// leads, and the backup is a plain file in the working folder.
TEST(LinkedLog, EveryContactGoesWhereTheLinkLeadsAndTheLinkStays) {
  Scenario elsewhere;  // where the operator keeps the log
  elsewhere.WriteFile("olm2004.log", LogFile(FiveContacts()));
  Scenario s;
  MakeLink(s, "DL1ABC.log", elsewhere.Folder() + "/olm2004.log");
  Session& session = s.session();
  session.state.counters.qsoCapacity = 6400;
  test::LoadLogOf(s, session, "DL1ABC");
  DrawMainScreen({session.crt, session.state.display, session.state.contest, session.state.keyer,
                  session.score, session.provinces},
                 session.state.counters);
  // The last contact's hour, at the editor's column 8, becomes 13.
  s.Keys("DL2ABC{Tab}8+K2ABC{Tab}9+{Alt+E}{Home}{Right}{Right}{Right}{Right}{Right}13{Enter}");
  EXPECT_EQ(s.RunMainLoop().kind, Outcome::kScriptUsedUp) << s.Dump();

  EXPECT_TRUE(IsLink(s, "DL1ABC.log"));
  const std::string kept = elsewhere.ReadFile("olm2004.log");
  EXPECT_EQ(CallsIn(kept), (std::vector<std::string>{"F5ABC", "JA1XYZ", "K1ABC", "F6ABC", "JA2XYZ",
                                                     "DL2ABC", "K2ABC"}));
  EXPECT_EQ(test::QsoLinesOf(kept).back().substr(25, 4), "1300") << kept;
  EXPECT_EQ(elsewhere.FolderNames(), std::vector<std::string>{"olm2004.log"});
  EXPECT_EQ(s.FolderNames(), (std::vector<std::string>{"DL1ABC.bak", "DL1ABC.log", "DXCC.lst"}));
  EXPECT_FALSE(IsLink(s, "DL1ABC.bak"));
  EXPECT_EQ(CallsIn(s.ReadFile("DL1ABC.bak")).size(), 7u);  // the log before the edit
  EXPECT_EQ(test::ContactsAfterRestart(s), 7);
}

// The backup and the .bad file are the program's own: a link in the place of
// either, to a file or to nothing, stops the start before anything is written,
// and the log stays as it was.
TEST(LinkedLog, ALinkInThePlaceOfTheBackupOrTheBadFileIsRefused) {
  const std::string log =
      LogFile({QsoLine("14000", "CW", "2004-05-01", "1200", "001", "F5ABC", "007"),
               "QSO: 14000 CW 2004-05-01 1201 DL1ABC 599 002"});  // cut short: for the .bad file
  for (const char* name : {"DL1ABC.bad", "DL1ABC.bak"}) {
    for (bool toAFile : {true, false}) {
      SCOPED_TRACE(std::string(name) + (toAFile ? " to a file" : " to nothing"));
      Scenario elsewhere;
      if (toAFile) elsewhere.WriteFile("theirs.txt", "theirs\r\n");
      const std::string target = elsewhere.Folder() + "/theirs.txt";
      Scenario s;
      s.WriteFile("DL1ABC.log", log);
      MakeLink(s, name, target);
      Outcome end = s.Run([](Scenario& run) { test::LoadLogOf(run, run.session(), "DL1ABC"); });

      EXPECT_EQ(end.kind, Outcome::kFatalIoError);
      EXPECT_EQ(end.error, std::string(name) + " is a link to " + target +
                               (toAFile ? "; the program writes no file of its own through a link"
                                        : ", which leads to no file; no file is made through a "
                                          "link"));
      EXPECT_EQ(s.ReadFile("DL1ABC.log"), log);
      EXPECT_TRUE(IsLink(s, name));
      EXPECT_EQ(s.FolderNames(), (std::vector<std::string>{name, "DL1ABC.log", "DXCC.lst"}));
      EXPECT_EQ(elsewhere.FolderNames(),
                toAFile ? std::vector<std::string>{"theirs.txt"} : std::vector<std::string>{});
      if (toAFile) {
        EXPECT_EQ(elsewhere.ReadFile("theirs.txt"), "theirs\r\n");
      }
    }
  }
}

// A log whose link leads nowhere is not taken for a missing one: no new log is
// made through the link.
TEST(LinkedLog, ALinkedLogThatIsNotThereStopsTheStart) {
  Scenario elsewhere;
  const std::string target = elsewhere.Folder() + "/olm2004.log";
  Scenario s;
  MakeLink(s, "DL1ABC.log", target);
  Outcome end = s.Run([](Scenario& run) { test::LoadLogOf(run, run.session(), "DL1ABC"); });
  EXPECT_EQ(end.kind, Outcome::kFatalIoError);
  EXPECT_EQ(end.error, "DL1ABC.log is a link to " + target +
                           ", which leads to no file; no file is made through a link");
  EXPECT_TRUE(elsewhere.FolderNames().empty());
}

// The submission is made from the working log, which holds every contact: a
// link in its place is told, and the exit goes on without it. The settings,
// kept elsewhere through a link, are written there.
TEST(LinkedLog, ALinkInThePlaceOfTheSubmissionIsToldAndTheExitGoesOn) {
  for (const char* afterNotice : {"", " "}) {
    Scenario elsewhere;
    elsewhere.WriteFile("theirs.txt", "theirs\r\n");
    elsewhere.WriteFile("OLM.ini", "");
    const std::string target = elsewhere.Folder() + "/theirs.txt";
    test::Contest c;
    MakeLink(c, "DL1ABC.cbr", target);
    MakeLink(c, "OLM.ini", elsewhere.Folder() + "/OLM.ini");
    Outcome end = c.Run(std::string("F5ABC{Tab}7+{Alt+X}Y") + afterNotice);

    if (*afterNotice == '\0') {
      EXPECT_EQ(end.kind, Outcome::kScriptUsedUp);
      const std::string screen = c.Dump();
      EXPECT_NE(screen.find("DL1ABC.cbr is a link to " + target), std::string::npos) << screen;
      EXPECT_NE(screen.find("The submission is not written; olm-adifconv --cabrillo makes it"),
                std::string::npos)
          << screen;
    } else {
      EXPECT_EQ(end.kind, Outcome::kProgramEnded);
      EXPECT_EQ(end.exitCode, 0);
    }
    EXPECT_NE(c.ReadFile("DL1ABC.log").find("FINAL SCORE:"), std::string::npos);
    EXPECT_EQ(elsewhere.ReadFile("theirs.txt"), "theirs\r\n");
    EXPECT_TRUE(IsLink(c, "DL1ABC.cbr"));
    EXPECT_TRUE(IsLink(c, "OLM.ini"));
    EXPECT_EQ(elsewhere.ReadFile("OLM.ini").substr(0, 8), "DL1ABC\r\n");
  }
}

}  // namespace
}  // namespace olm
