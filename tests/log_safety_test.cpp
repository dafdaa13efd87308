// Stops at every write and every close of a load, a rewrite, a delete and an
// undelete: whatever step the program stops at, every contact logged before
// is still in the working log or the backup, and a restart recovers them;
// a working log kept elsewhere through a link stays a link.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "app/session_parts.h"
#include "log/log_editor.h"
#include "log/log_loader.h"
#include "log/rewrite_log.h"
#include "platform/program_end.h"
#include "tests/support/log_fixture.h"

namespace olm {
namespace {

using test::Scenario;

const std::set<std::string> kLogged = {"F5ABC", "JA1XYZ", "K1ABC"};

std::string EarlierLog() {
  using test::QsoLine;
  return test::LogFile({QsoLine("14000", "CW", "2004-05-01", "1200", "001", "F5ABC", "007"),
                        QsoLine("14000", "CW", "2004-05-01", "1201", "002", "JA1XYZ", "015"),
                        QsoLine("21000", "CW", "2004-05-01", "1230", "003", "K1ABC", "123")});
}

std::set<std::string> CallsOnDisk(const Scenario& s) {
  std::set<std::string> calls;
  for (const char* file : {"DL1ABC.log", "DL1ABC.bak"})
    for (const auto& call : test::CallsIn(s.ReadFile(file))) calls.insert(call);
  return calls;
}

struct Operation {
  const char* what;
  std::function<void(Scenario&, Session&)> before;  // runs without faults
  std::function<void(Scenario&, Session&)> act;     // runs with the fault
  int contactsAfter;                                // when the act completes
};

const Operation kOperations[] = {
    {"load", [](Scenario& s, Session& session) { test::PrepareOwnStation(s, session, "DL1ABC"); },
     [](Scenario&, Session& session) {
       ReadLogHeader(session.platform, session.state.contest);
       LoadWorkingLog(LogLoadOf(session));
     },
     3},
    {"rewrite", [](Scenario& s, Session& session) { test::LoadLogOf(s, session, "DL1ABC"); },
     [](Scenario&, Session& session) { RewriteLog(LogCorrectionOf(session)); }, 3},
    {"delete", [](Scenario& s, Session& session) { test::LoadLogOf(s, session, "DL1ABC"); },
     [](Scenario&, Session& session) {
       DeleteLastContact(LogCorrectionOf(session), session.state.entry, BandModePanesOf(session));
     },
     2},
    {"undelete",
     [](Scenario& s, Session& session) {
       test::LoadLogOf(s, session, "DL1ABC");
       DeleteLastContact(LogCorrectionOf(session), session.state.entry, BandModePanesOf(session));
     },
     [](Scenario&, Session& session) {
       UndeleteLastContact(LogCorrectionOf(session), session.state.entry, BandModePanesOf(session));
     },
     3},
};

// Runs the operation with a fault, on a log in the folder or on one kept
// elsewhere through a link; false when the operation completed.
bool StoppedBy(const Operation& op, bool linked,
               const std::function<void(test::FaultyFiles&)>& fault) {
  Scenario elsewhere;
  Scenario s;
  const std::string kept = elsewhere.Folder() + "/DL1ABC.log";
  if (linked) {
    elsewhere.WriteFile("DL1ABC.log", EarlierLog());
    EXPECT_EQ(symlink(kept.c_str(), (s.Folder() + "/DL1ABC.log").c_str()), 0);
  } else {
    s.WriteFile("DL1ABC.log", EarlierLog());
  }
  Session& session = s.session();
  session.state.counters.qsoCapacity = 6400;
  op.before(s, session);
  int contactsBefore = static_cast<int>(test::CallsIn(s.ReadFile("DL1ABC.log")).size());
  fault(s.files);
  bool stopped = false;
  try {
    op.act(s, session);
  } catch (const FatalIoError&) {
    stopped = true;
  }
  std::set<std::string> onDisk = CallsOnDisk(s);
  EXPECT_TRUE(std::includes(onDisk.begin(), onDisk.end(), kLogged.begin(), kLogged.end()))
      << op.what;
  if (linked) {
    EXPECT_EQ(std::filesystem::read_symlink(s.Folder() + "/DL1ABC.log"), kept) << op.what;
  }
  int restarted = test::ContactsAfterRestart(s);
  if (stopped) {
    // The log is as it was before, or as the operation leaves it: never half.
    EXPECT_TRUE(restarted == contactsBefore || restarted == op.contactsAfter) << op.what;
  } else {
    EXPECT_EQ(restarted, op.contactsAfter) << op.what;
  }
  return stopped;
}

TEST(LogSafety, AStopAtAnyWriteLosesNoContact) {
  for (bool linked : {false, true}) {
    for (const auto& op : kOperations) {
      int n = 1;
      while (StoppedBy(op, linked, [n](test::FaultyFiles& f) { f.FailWriteNumber(n); })) ++n;
      EXPECT_GT(n, 20) << op.what;  // the operation wrote header and contacts
    }
  }
}

TEST(LogSafety, AStopAtAnyCloseLosesNoContact) {
  for (bool linked : {false, true}) {
    for (const auto& op : kOperations) {
      int n = 1;
      while (StoppedBy(op, linked, [n](test::FaultyFiles& f) { f.FailCloseNumber(n); })) ++n;
      EXPECT_GE(n, 2) << op.what;
    }
  }
}

TEST(LogSafety, TheBackupNameFailingLeavesTheEarlierLogWhole) {
  Scenario s;
  std::string earlier = EarlierLog();
  s.WriteFile("DL1ABC.log", earlier);
  s.files.FailOpeningFor("DL1ABC.bak");
  Session& session = s.session();
  test::PrepareOwnStation(s, session, "DL1ABC");
  ReadLogHeader(session.platform, session.state.contest);
  EXPECT_THROW(LoadWorkingLog(LogLoadOf(session)), FatalIoError);
  EXPECT_EQ(s.ReadFile("DL1ABC.log"), earlier);
}

}  // namespace
}  // namespace olm
