// The Cabrillo 3.0 submission: written at the confirmed exit from the working
// log, and read back here by the standard's rules.
#include "logfile/cabrillo_submission.h"

#include <gtest/gtest.h>

#include <string>

#include "app/cluster.h"
#include "app/radio.h"
#include "app/score_report.h"
#include "tests/support/cabrillo_v3.h"
#include "tests/support/contest.h"
#include "tests/support/log_fixture.h"
#include "tests/support/scripted_cluster.h"
#include "tests/support/scripted_rig.h"

namespace olm {
namespace {

using test::Contest;
using test::ReadCabrilloV3;
using test::ScriptedRig;

TEST(CabrilloSubmission, ALoggedContestIsAValidSubmissionWithItsClaimedScore) {
  Contest c;
  c.WriteFile("Devices.txt", "RIG = rigctld\r\n");
  // The radio through all six bands and the three modes, then silent.
  c.rig.At(0, ScriptedRig::Reading(1830000, RigMode::kCw))
      .At(10000, ScriptedRig::Reading(3650000, RigMode::kSsb))
      .At(20000, ScriptedRig::Reading(7012000, RigMode::kCw))
      .At(30000, ScriptedRig::Reading(14080000, RigMode::kRtty))
      .At(40000, ScriptedRig::Reading(21025000, RigMode::kCw))
      .At(50000, ScriptedRig::Reading(28450000, RigMode::kSsb))
      .At(60000, ScriptedRig::NoAnswer());
  ConnectRadio(c.session());
  c.state().contest.categoryText = "SOAB-MIX";
  c.state().contest.power = Power::QRP;  // as the set-up asked it
  c.Run(
      "F5ABC{Tab}1+{Wait 10000}I2XYZ{Tab}MI+{Wait 10000}JA1ABC{Tab}2+{Wait 10000}"
      "K1ABC{Tab}3+{Wait 10000}F5ABC{Tab}4+{Wait 10000}G4ABC{Tab}5+{Wait 10000}"
      "G4ABC{Tab}6+{Alt+X}Y");  // the last a dupe on 10 m SSB, at the fixed frequency
  const long long score = FinalScore(c.session().score);
  ASSERT_GT(score, 0);

  test::CabrilloV3 cbr = ReadCabrilloV3(c.ReadFile("DL1ABC.cbr"));
  EXPECT_TRUE(cbr.problems.empty()) << ::testing::PrintToString(cbr.problems);
  EXPECT_EQ(cbr.Tag("CALLSIGN"), "DL1ABC");
  EXPECT_EQ(cbr.Tag("CONTEST"), "OLM-INTERNATIONAL-DX-CONTEST");
  EXPECT_EQ(cbr.Tag("CATEGORY-OPERATOR"), "SINGLE-OP");
  EXPECT_EQ(cbr.Tag("CATEGORY-BAND"), "ALL");
  EXPECT_EQ(cbr.Tag("CATEGORY-MODE"), "MIXED");
  EXPECT_EQ(cbr.Tag("CATEGORY-TRANSMITTER"), "ONE");
  EXPECT_EQ(cbr.Tag("CATEGORY-POWER"), "QRP");
  EXPECT_EQ(cbr.Tag("CATEGORY-ASSISTED"), "NON-ASSISTED");
  EXPECT_EQ(cbr.Tag("CLAIMED-SCORE"), std::to_string(score));
  EXPECT_EQ(cbr.Tag("CREATED-BY"), std::string(kLoggerCreatedBy));
  ASSERT_EQ(cbr.qsos.size(), 7u);
  std::string frequencies, modes;
  for (const auto& q : cbr.qsos) {
    frequencies += std::to_string(q.kilohertz) + " ";
    modes += q.mode + " ";
    EXPECT_EQ(q.sentCall, "DL1ABC");
    EXPECT_EQ(q.sentRst, q.mode == "PH" ? "59" : "599");
  }
  EXPECT_EQ(frequencies, "1830 3650 7012 14080 21025 28450 28000 ");
  EXPECT_EQ(modes, "CW PH CW RY CW PH PH ");
  EXPECT_EQ(cbr.qsos[1].call, "I2XYZ");
  EXPECT_EQ(cbr.qsos[1].exchange, "MI");
  EXPECT_EQ(cbr.qsos[0].sentExchange, "001");
  EXPECT_EQ(cbr.qsos[6].call, "G4ABC");  // the dupe is sent too: the robot judges it
  // The working log keeps its own layout, its score table at the end, and
  // names the power there, where no reader of the log looks, for a
  // submission made from it later.
  const std::string log = c.ReadFile("DL1ABC.log");
  EXPECT_NE(log.find("FINAL SCORE:"), std::string::npos);
  EXPECT_NE(log.find("\r\nCATEGORY-POWER: QRP\r\n", log.find("END-OF-LOG:")), std::string::npos);
  EXPECT_EQ(test::ContactsAfterRestart(c), 7);
  EXPECT_FALSE(c.FileExists("DL1ABC.bad"));
}

// A contest in which a DX cluster was logged in says so in its log and its
// submission, after a restart too; one without, or whose cluster never
// answered, says NON-ASSISTED.
TEST(CabrilloSubmission, AssistedOnceAClusterWasLoggedInAndNotOtherwise) {
  struct Case {
    const char* name;
    bool named, loggedIn;
    const char* assisted;
  } cases[] = {
      {"no cluster", false, false, "NON-ASSISTED"},
      {"a cluster that never answered", true, false, "NON-ASSISTED"},
      {"a cluster logged in", true, true, "ASSISTED"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    Contest c;
    if (k.named) {
      c.WriteFile("Devices.txt", "CLUSTER = dxc.example.net:7300\r\n");
      ConnectClusters(c.session());
      c.cluster.States(c.time.MonotonicMs() + 1000,
                       {k.loggedIn ? test::ScriptedCluster::LoggedIn()
                                   : ClusterState{ClusterPhase::kWaiting, "no answer", 0}});
    }
    c.Run("F5ABC{Tab}1+{Wait 2000}JA1ABC{Tab}2+{Alt+X}Y");
    test::CabrilloV3 cbr = ReadCabrilloV3(c.ReadFile("DL1ABC.cbr"));
    EXPECT_TRUE(cbr.problems.empty()) << ::testing::PrintToString(cbr.problems);
    EXPECT_EQ(cbr.Tag("CATEGORY-ASSISTED"), k.assisted);
    EXPECT_EQ(cbr.qsos.size(), 2u);
    // The log says it in its header, where the next start reads it.
    test::Scenario next;
    for (const auto& name : c.FolderNames()) next.WriteFile(name, c.ReadFile(name));
    test::LoadLogOf(next, next.session(), "DL1ABC");
    EXPECT_EQ(next.session().state.contest.assisted, k.loggedIn);
    EXPECT_EQ(next.session().qsos.QsoCount(), 2u);
    ASSERT_TRUE(WriteCabrilloSubmissionFile(next.files, "DL1ABC.log", "again.cbr", "test"));
    EXPECT_EQ(ReadCabrilloV3(next.ReadFile("again.cbr")).Tag("CATEGORY-ASSISTED"), k.assisted);
  }
}

TEST(CabrilloSubmission, EveryCategoryHasTheStandardsTags) {
  // A listener's log is marked in the transmitter tag while its operator stays SINGLE-OP, and a
  // check log has an empty transmitter tag. "A-MIX" shows that a category without the SOAB prefix
  // still gets a full set.
  struct Case {
    const char* category;
    const char* operatorTag;
    const char* mode;
    const char* transmitter;
  } cases[] = {
      {"SOAB-CW", "SINGLE-OP", "CW", "ONE"},     {"SOAB-SSB", "SINGLE-OP", "SSB", "ONE"},
      {"SOAB-RTTY", "SINGLE-OP", "RTTY", "ONE"}, {"SOAB-MIX", "SINGLE-OP", "MIXED", "ONE"},
      {"MOST", "MULTI-OP", "MIXED", "ONE"},      {"CHECK LOG", "CHECKLOG", "MIXED", ""},
      {"SWL", "SINGLE-OP", "MIXED", "SWL"},      {"A-MIX", "SINGLE-OP", "MIXED", "ONE"},
  };
  for (const auto& c : cases) {
    CabrilloCategory tags = CabrilloCategoryOf(c.category);
    EXPECT_EQ(tags.operatorTag, c.operatorTag) << c.category;
    EXPECT_EQ(tags.modeTag, c.mode) << c.category;
    EXPECT_EQ(tags.transmitterTag, c.transmitter) << c.category;
  }
}

TEST(CabrilloSubmission, TheContestIsAnIdentifier) {
  EXPECT_EQ(ContestIdentifier("OLM INTERNATIONAL DX CONTEST"), "OLM-INTERNATIONAL-DX-CONTEST");
  // Letters are raised, and a run of blanks, dashes or colons becomes one dash, with none left at
  // either end: " -- " and ": " each shrink to "-".
  EXPECT_EQ(ContestIdentifier("  olm -- dx: 2027 "), "OLM-DX-2027");
  // The result is cut at 32 characters even inside a word, so "GOES" ends as "GO".
  EXPECT_EQ(ContestIdentifier("A VERY LONG CONTEST NAME THAT GOES ON AND ON"),
            "A-VERY-LONG-CONTEST-NAME-THAT-GO");
}

}  // namespace
}  // namespace olm
