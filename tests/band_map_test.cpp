// The band map on the main loop: the spots of the band by frequency in the
// colour of what working each would bring against the log, the radio's own
// frequency among them, the keys that move through it and work a spot, and a
// map that follows the clusters, the radio and the clock while it is open.
#include <gtest/gtest.h>

#include <string>

#include "app/cluster.h"
#include "cluster/band_map_list.h"
#include "panes/band_map.h"
#include "platform/linux/polled_rig.h"
#include "platform/linux/rigctld_rig.h"
#include "screen/colour_scheme.h"
#include "tests/support/contest.h"
#include "tests/support/rigctld.h"

namespace olm {
namespace {

using test::ScriptedCluster;
using test::ScriptedRig;

// The rows of the map's list, and where a spot's columns stand.
constexpr int kFirstRow = 4, kLastRow = 14;
constexpr int kMarkColumn = 3, kCallColumn = 13;

// A contest whose Devices.txt names a cluster, logged in from the start.
struct MapContest : test::Contest {
  MapContest() {
    WriteFile("Devices.txt", "CLUSTER = dxc.example.net:7300\r\n");
    ConnectClusters(session());
    cluster.States(0, {ScriptedCluster::LoggedIn()});
  }
  // "DX de IK2XYZ: 14025.0 DL1ABC comment 1200Z", heard `afterMs` from now.
  void Spot(std::int64_t afterMs, const std::string& kilohertz, const std::string& call,
            const std::string& comment = "cq test") {
    cluster.Line(time.MonotonicMs() + afterMs,
                 "DX de IK2XYZ:     " + kilohertz + "  " + call + "  " + comment + "   1200Z");
  }
  // The map's row of the call; 0 when it shows none.
  int RowOf(const std::string& call) const {
    for (int y = kFirstRow; y <= kLastRow; ++y)
      if (Text(kCallColumn, y, static_cast<int>(call.size()) + 1) == call + " ") return y;
    return 0;
  }
  int Scheme(SchemeEntry entry) const { return SchemeColour(state().display.scheme, entry); }
  const ProgramState& state() const { return const_cast<MapContest*>(this)->session().state; }
};

TEST(BandMap, EachSpotShowsWhatWorkingItWouldBringAgainstTheLog) {
  MapContest c;  // DL1ABC on 20 m CW
  c.Run("DL2ABC{Tab}1+F5ABC{Tab}2+I2XYZ{Tab}MI+");
  c.Spot(0, "14010.0", "DL2ABC");  // worked on 20 m CW: a dupe
  c.Spot(0, "14020.0", "F6XYZ");   // France is worked on 20 m: points
  c.Spot(0, "14030.0", "JA1ABC");  // a new entity on 20 m
  c.Spot(0, "14040.0", "I3XYZ");   // an Italian whose province is not known: points
  c.Spot(0, "14060.0", "K1ABC");   // a new entity
  c.Spot(0, "14250.0", "DL2ABC");  // on SSB: no dupe, Germany worked: points
  c.Spot(0, "7010.0", "I2XYZ");    // another band
  c.Run("{Wait 1500}{Alt+F}");
  EXPECT_NE(c.Text(3, 2, 20).find("BAND MAP 20 m"), std::string::npos) << c.Dump();
  struct Expected {
    const char* call;
    char mark;
    SchemeEntry colour;
  } expected[] = {{"DL2ABC", 'D', SchemeEntry::kSpotDupeText},
                  {"F6XYZ", ' ', SchemeEntry::kSpotPointsText},
                  {"JA1ABC", '*', SchemeEntry::kSpotNewMultiplierText},
                  {"I3XYZ", ' ', SchemeEntry::kSpotPointsText},
                  {"K1ABC", '*', SchemeEntry::kSpotNewMultiplierText}};
  int previous = 0;
  for (const auto& e : expected) {
    SCOPED_TRACE(e.call);
    const int row = c.RowOf(e.call);
    ASSERT_GT(row, previous) << c.Dump();  // by frequency
    previous = row;
    EXPECT_EQ(c.Text(kMarkColumn, row, 1), std::string(1, e.mark));
    // The highlighted row is in the entry's colours; the others in their own.
    if (c.Background(kCallColumn, row) == c.Scheme(SchemeEntry::kCheckBackground)) {
      EXPECT_EQ(c.Foreground(kCallColumn, row), c.Scheme(e.colour));
    }
  }
  const int phone = c.RowOf("DL2ABC") == previous ? 0 : previous + 1;
  EXPECT_EQ(c.Text(kCallColumn, phone, 12), "DL2ABC      ") << c.Dump();
  EXPECT_EQ(c.Text(kCallColumn + 13, phone, 2), "SB");
  EXPECT_EQ(c.Text(kMarkColumn, phone, 1), " ");
  EXPECT_EQ(c.RowOf("I2XYZ"), 0);  // 40 m is not shown on 20 m
  EXPECT_EQ(c.Text(3, 19, 8), "DX1 ok  ");

  // On 40 m the province remembered from the contact on 20 m is a new one.
  c.Run("{Esc}{Alt+V}{Alt+F}");
  EXPECT_NE(c.Text(3, 2, 20).find("BAND MAP 40 m"), std::string::npos) << c.Dump();
  ASSERT_NE(c.RowOf("I2XYZ"), 0) << c.Dump();
  EXPECT_EQ(c.Text(kMarkColumn, c.RowOf("I2XYZ"), 1), "*");
}

// A contest on 20 m with the radio read at 14024 kHz, F5ABC worked, and four
// spots around the radio; `keys` are typed once the spots are in.
struct SpotsAroundTheRadio : MapContest {
  explicit SpotsAroundTheRadio(const std::string& keys) {
    rig.At(0, ScriptedRig::Reading(14024000, RigMode::kCw));
    session().radio.named = true;
    rig.Connect({});
    Run("F5ABC{Tab}1+");
    Spot(0, "14010.0", "JA1ABC");
    Spot(0, "14020.0", "F6XYZ");
    Spot(0, "14030.0", "F6ABC");
    Spot(0, "14045.0", "K1ABC");
    Run("{Wait 1500}" + keys);
  }
  bool Highlighted(const std::string& call) const {
    return RowOf(call) != 0 &&
           Background(kCallColumn, RowOf(call)) == Scheme(SchemeEntry::kEntryBackground);
  }
};

TEST(BandMap, TheKeysMoveTheHighlightAndTabFindsTheNearestNewMultiplier) {
  // The radio's own frequency stands between the spots; the highlight is on
  // the spot nearest to it.
  SpotsAroundTheRadio opened("{Alt+F}");
  const int radio = opened.RowOf("F6XYZ") + 1;
  EXPECT_EQ(opened.Text(3, radio, 9), "> 14024.0") << opened.Dump();
  EXPECT_EQ(opened.RowOf("F6ABC"), radio + 1);
  EXPECT_TRUE(opened.Highlighted("F6XYZ"));
  struct Case {
    const char* keys;
    const char* highlighted;
  } cases[] = {
      {"{Alt+F}{Down}", "F6ABC"},         // over the radio's row
      {"{Alt+F}{Up}{Up}{Up}", "JA1ABC"},  // the first row holds
      {"{Alt+F}{PgDn}", "K1ABC"},        {"{Alt+F}{Home}", "JA1ABC"},
      {"{Alt+F}{End}{Tab}", "JA1ABC"},  // 14 kHz below the radio; K1ABC is 21 above
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    SpotsAroundTheRadio map(c.keys);
    EXPECT_TRUE(map.Highlighted(c.highlighted)) << map.Dump();
  }
}

TEST(BandMap, EnterPutsTheCallInTheEntryAndTheScreenComesBack) {
  SpotsAroundTheRadio map("{Alt+F}{End}{Tab}{Enter}");
  EXPECT_EQ(map.state().entry.callText.Str(), "JA1ABC");
  EXPECT_EQ(map.Text(20, 21, 7), "JA1ABC ");
  EXPECT_EQ(map.RowOf("JA1ABC"), 0) << map.Dump();
  EXPECT_NE(map.Text(14, 3, 30).find("Band  Time"), std::string::npos) << map.Dump();
  EXPECT_NE(map.Text(4, 20, 48).find("F5ABC"), std::string::npos);  // the recent contacts
  SpotsAroundTheRadio logged("{Alt+F}{End}{Tab}{Enter}{Tab}15+");
  EXPECT_NE(logged.QsoLines().back().find("JA1ABC"), std::string::npos);
}

TEST(BandMap, EnterTunesTheRadioToTheSpotAndItsModeWhenTheRadioIsInAnother) {
  SpotsAroundTheRadio same("{Alt+F}{End}{Tab}{Enter}");  // CW on a radio in CW
  EXPECT_EQ(same.rig.tunes, std::vector<long long>{14010000});
  EXPECT_EQ(same.rig.tunedModes, std::vector<std::optional<RigMode>>{std::nullopt});
  struct Phone : MapContest {
    Phone() {
      rig.At(0, ScriptedRig::Reading(14024000, RigMode::kCw));
      session().radio.named = true;
      rig.Connect({});
      Spot(0, "14195.0", "JA1ABC", "ssb cq");
      Run("{Wait 1500}{Alt+F}{Enter}");
    }
  } phone;
  EXPECT_EQ(phone.rig.tunes, std::vector<long long>{14195000});
  EXPECT_EQ(phone.rig.tunedModes, std::vector<std::optional<RigMode>>{RigMode::kSsb});
}

// Hamlib's dummy radio behind a rigctld, in USB on 20 m; a CW spot worked
// from the map puts it on the spot's frequency in CW.
TEST(BandMap, EnterTunesARigctldToTheSpot) {
  if (!test::Rigctld::Installed()) GTEST_SKIP() << "rigctld is not installed";
  test::Rigctld daemon;
  daemon.Command("F 14200000 M USB 0");
  PolledRig radio(MakeRig, RigTiming{std::chrono::milliseconds(5)});
  radio.Connect({kRigctldModel, daemon.Address(), 0});
  ASSERT_TRUE(test::AwaitStatus(radio, [](const RigStatus& s) { return s.answering; }));
  MapContest c;
  c.rig.At(0, ScriptedRig::Reading(14200000, RigMode::kSsb));
  c.rig.Connect({});
  c.session().radio.named = true;
  c.rig.passOn = [&radio](const RigTuning& tuning) { radio.Tune(tuning); };
  c.Spot(0, "14031.5", "JA1ABC", "CW 599");
  c.Run("{Wait 1500}{Alt+F}{Enter}");
  ASSERT_TRUE(test::AwaitStatus(radio, [](const RigStatus& s) {
    return s.reading == RigReading{14031500, RigMode::kCw};
  }));
  EXPECT_EQ(daemon.Command("f"), "14031500\n");
  EXPECT_EQ(daemon.Command("m").substr(0, 3), "CW\n");
}

// The map left open for a while: what it shows then.
struct OpenMap : MapContest {
  explicit OpenMap(std::int64_t openForMs) {
    rig.At(0, ScriptedRig::Reading(14024000, RigMode::kCw))
        .At(time.MonotonicMs() + 40 * 60 * 1000, ScriptedRig::Reading(7012000, RigMode::kCw));
    rig.Connect({});
    session().radio.named = true;
    Spot(0, "14030.0", "JA1ABC");
    Spot(3000, "14031.0", "K1ABC");
    Spot(3000, "7015.0", "G3ABC");
    Run("{Wait 1500}{Alt+F}{Wait " + std::to_string(openForMs) + "}");
  }
};

TEST(BandMap, AnOpenMapFollowsTheSpotsTheClockAndTheRadio) {
  OpenMap early(500);
  EXPECT_NE(early.RowOf("JA1ABC"), 0) << early.Dump();
  EXPECT_EQ(early.RowOf("K1ABC"), 0);
  OpenMap later(2500);  // a spot that comes while the map is open shows
  ASSERT_NE(later.RowOf("K1ABC"), 0) << later.Dump();
  EXPECT_EQ(later.Text(29, later.RowOf("K1ABC"), 3), " 0'");
  OpenMap aged(2500 + 10 * 60 * 1000);  // ten minutes on, its age shows
  ASSERT_NE(aged.RowOf("K1ABC"), 0) << aged.Dump();
  EXPECT_EQ(aged.Text(29, aged.RowOf("K1ABC"), 3), "10'");
  OpenMap gone(3500 + 30 * 60 * 1000);  // thirty minutes after it was heard, it is gone
  EXPECT_EQ(gone.RowOf("K1ABC"), 0) << gone.Dump();
  EXPECT_EQ(gone.Text(3, 4, 9), "> 14024.0");
  EXPECT_NE(gone.Text(3, 5, 50).find("No spots on 20 m yet."), std::string::npos);
  OpenMap moved(41 * 60 * 1000);  // the radio goes to 40 m: the map goes with it
  EXPECT_NE(moved.Text(3, 2, 20).find("BAND MAP 40 m"), std::string::npos) << moved.Dump();
  EXPECT_EQ(moved.Text(4, 21, 3), "7  ");
}

TEST(BandMap, TheFootShowsTheClustersTextAndWhatWasCutOrLost) {
  MapContest c;
  c.cluster.Line(c.time.MonotonicMs(), "To ALL de IK2XYZ: OLM this weekend");
  c.Run("{Wait 1500}");
  c.session().cluster.cut = 2;
  c.session().cluster.dropped = 40;
  c.Run("{Alt+F}");
  EXPECT_NE(c.Text(3, 18, 50).find("To ALL de IK2XYZ: OLM this weekend"), std::string::npos)
      << c.Dump();
  EXPECT_EQ(c.Text(3, 19, 22), "DX1 ok  2 cut  40 lost");
}

TEST(BandMap, AKeyTheMapDoesNotTakeClosesItAndGoesOn) {
  MapContest c;
  c.Spot(0, "14030.0", "JA1ABC");
  c.Run("{Wait 1500}{Alt+F}F5A");
  EXPECT_EQ(c.state().entry.callText.Str(), "F5A");
  EXPECT_EQ(c.RowOf("JA1ABC"), 0) << c.Dump();
  // Without a cluster the map says how to have one.
  test::Contest plain;
  plain.Run("{Alt+F}");
  EXPECT_NE(plain.Text(3, 4, 50).find("No CLUSTER line in Devices.txt."), std::string::npos)
      << plain.Dump();
}

// A contest on 20 m CW with the radio read at 14025.3 kHz, a skimmers' feed
// and a cluster node named, both logged in, and JA1ABC typed in the entry.
struct Spotting : MapContest {
  explicit Spotting(const std::string& keys, bool radioRead = true) {
    WriteFile(
        "Devices.txt",
        "RIG = rigctld\r\nCLUSTER = rbn.example.net:7000\r\nCLUSTER = dxc.example.net:7300\r\n");
    ConnectClusters(session());
    cluster.States(0, {ScriptedCluster::LoggedIn(), ScriptedCluster::LoggedIn()})
        .Line(0, "DX de EA5WU-#:   14012.3  F6XYZ          CW    12 dB  23 WPM  CQ      1201Z", 0);
    if (radioRead) rig.At(0, ScriptedRig::Reading(14025300, RigMode::kCw));
    session().radio.named = true;
    rig.Connect({});
    Run("{Wait 1500}" + keys);
  }
};

TEST(SendSpot, TheCallInTheEntryIsSpottedAtTheRadiosFrequencyToTheNodeThatTakesSpots) {
  Spotting window("JA1ABC{Alt+O}");
  EXPECT_NE(window.Dump().find("DX 14025.3 JA1ABC OLM CW"), std::string::npos) << window.Dump();
  EXPECT_NE(window.Dump().find("Enter sends it to dxc.example.net:7300"), std::string::npos);
  EXPECT_TRUE(window.cluster.sent.empty());
  Spotting sent("JA1ABC{Alt+O}{Enter}");
  ASSERT_EQ(sent.cluster.sent.size(), 1u);
  EXPECT_EQ(sent.cluster.sent[0].from, 1u);  // not to the skimmers' feed
  EXPECT_EQ(sent.cluster.sent[0].line, "DX 14025.3 JA1ABC OLM CW");
  EXPECT_EQ(sent.session().cluster.texts.back(), "Sent: DX 14025.3 JA1ABC OLM CW");
  EXPECT_EQ(sent.state().entry.callText.Str(), "JA1ABC");  // the entry stays
  Spotting edited("JA1ABC{Alt+O}{Backspace}{Backspace}tnx qso{Enter}");
  ASSERT_EQ(edited.cluster.sent.size(), 1u);
  EXPECT_EQ(edited.cluster.sent[0].line, "DX 14025.3 JA1ABC OLM tnx qso");
  Spotting dropped("JA1ABC{Alt+O}{Esc}");
  EXPECT_TRUE(dropped.cluster.sent.empty());
}

TEST(SendSpot, WhatASpotLacksIsToldAndNothingIsSent) {
  struct Case {
    const char* name;
    const char* keys;
    bool radioRead;
    const char* told;
  } cases[] = {
      {"no call", "{Alt+O}", true, "Type the call to spot first."},
      {"no valid call", "ABC{Alt+O}", true, "Type the call to spot first."},
      {"no radio", "JA1ABC{Alt+O}", false, "The radio is not read on a contest band"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Spotting s(c.keys, c.radioRead);
    EXPECT_NE(s.Dump().find(c.told), std::string::npos) << s.Dump();
    EXPECT_TRUE(s.cluster.sent.empty());
  }
  // Only the skimmers' feed logged in: none takes a spot.
  Spotting feedOnly("");
  feedOnly.cluster.States(feedOnly.time.MonotonicMs(),
                          {ScriptedCluster::LoggedIn(), {ClusterPhase::kWaiting, "closed", 0}});
  feedOnly.Run("{Wait 1500}JA1ABC{Alt+O}");
  EXPECT_NE(feedOnly.Dump().find("No cluster that takes spots is logged in."), std::string::npos)
      << feedOnly.Dump();
  EXPECT_TRUE(feedOnly.cluster.sent.empty());
}

// In every scheme the three kinds are told apart from each other and from
// the map's background.
TEST(BandMap, EveryColourSchemeGivesEachKindItsOwnColour) {
  for (int n = 1; n <= kColourSchemeCount; ++n) {
    SCOPED_TRACE(n);
    const ColourScheme scheme = PresetScheme(n);
    const int background = SchemeColour(scheme, SchemeEntry::kCheckBackground);
    const int mult = SchemeColour(scheme, SchemeEntry::kSpotNewMultiplierText);
    const int points = SchemeColour(scheme, SchemeEntry::kSpotPointsText);
    const int dupe = SchemeColour(scheme, SchemeEntry::kSpotDupeText);
    EXPECT_NE(mult, points);
    EXPECT_NE(mult, dupe);
    EXPECT_NE(points, dupe);
    for (int colour : {mult, points, dupe}) EXPECT_NE(colour, background);
  }
}

}  // namespace
}  // namespace olm
