// The whole main loop with a radio named: the band and the mode follow it,
// contacts carry its frequency, the band keys tune it, and a radio that stops
// answering leaves the logger on the bands' fixed frequencies.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "app/radio.h"
#include "platform/linux/hamlib_rig.h"
#include "platform/linux/polled_rig.h"
#include "platform/linux/rigctld_rig.h"
#include "tests/support/contest.h"
#include "tests/support/fake_rigctld.h"
#include "tests/support/rigctld.h"

namespace olm {
namespace {

using test::Contest;
using test::ContestOptions;
using test::ScriptedRig;

constexpr char kSign = '\xFE';

// A contest whose Devices.txt names a radio, connected as the start-up does.
struct RadioContest : Contest {
  explicit RadioContest(ContestOptions options = {}) : Contest(options) {
    WriteFile("Devices.txt", "COM1 = /dev/ttyUSB0\r\nRIG = 1035 /dev/ttyUSB1 19200\r\n");
  }
  void Connect() { ConnectRadio(session()); }
  // Frequency and mode columns of the QSO lines: " 7012 CW|14025 SB|".
  std::string Frequencies() const {
    std::string text;
    for (const auto& line : QsoLines()) text += line.substr(5, 8) + "|";
    return text;
  }
  std::string EntryBandAndMode() const { return Text(4, 21, 6); }
};

// A contest whose radio is a rigctld at `address`, read in real time through
// the radio `factory` makes; each state read is handed to the contest's radio
// at the virtual moment the script has reached.
struct ContestReadingARigctld : RadioContest {
  ContestReadingARigctld(const std::string& address, RigFactory factory)
      : radio(std::move(factory), RigTiming{std::chrono::milliseconds(5)}) {
    WriteFile("Devices.txt", "RIG = rigctld " + address + "\r\n");
    Connect();
    radio.Connect(rig.ConnectedTo().value());
  }
  // The first state read that is `wanted`, handed on; nothing when none came.
  std::optional<RigStatus> HandOn(const std::function<bool(const RigStatus&)>& wanted) {
    std::optional<RigStatus> status = test::AwaitStatus(radio, wanted);
    if (status) rig.At(time.MonotonicMs(), *status);
    return status;
  }
  PolledRig radio;
};

TEST(Radio, TheWholeProgramConnectsTheRadioOfDevicesTxt) {
  test::Scenario s;
  s.WriteFile("DXCC.lst", "1 DL,DA, Germany\r\n1 F, France\r\n");
  s.WriteFile("Texts.lst", "F1:  CQ TEST $\r\n");
  s.WriteFile("Devices.txt", "RIG = rigctld\r\n");
  s.rig.At(0, ScriptedRig::Reading(7012000, RigMode::kCw));
  s.Keys(
      " DL1ABC{Enter}{Enter}{Enter}Hans Muster{Enter}{Enter}Hauptstrasse 1{Enter}{Enter}"
      "{Enter}{Enter}{Enter}{Enter}N{Wait 10}F5ABC{Tab}7+");  // N: no speed check
  EXPECT_EQ(s.RunProgram().kind, test::Outcome::kScriptUsedUp) << s.Dump();
  ASSERT_TRUE(s.rig.ConnectedTo());
  EXPECT_EQ(*s.rig.ConnectedTo(), (RigDescription{kRigctldModel, "localhost:4532", 0}));
  EXPECT_EQ(s.Text(1, 1, 13), std::string(1, kSign) + "  7012.00 CW");
  EXPECT_EQ(s.Text(4, 21, 6), "7   CW");
  std::string log = s.ReadFile("DL1ABC.log");
  ASSERT_NE(log.find("QSO:  7012 CW "), std::string::npos) << log;
  EXPECT_NE(log.find("F5ABC"), std::string::npos) << log;
}

TEST(Radio, TheBandAndModeFollowTheRadioAndContactsCarryItsFrequency) {
  RadioContest c;
  c.rig.At(0, ScriptedRig::Reading(14025300, RigMode::kCw))
      .At(10000, ScriptedRig::Reading(7012490, RigMode::kCw))
      .At(20000, ScriptedRig::Reading(3650000, RigMode::kSsb))
      .At(30000, ScriptedRig::Reading(28450000, RigMode::kRtty));
  c.Connect();
  ASSERT_TRUE(c.rig.ConnectedTo());
  EXPECT_EQ(*c.rig.ConnectedTo(), (RigDescription{1035, "/dev/ttyUSB1", 19200}));
  c.Run("F5ABC{Tab}7+{Wait 10000}DL2ABC{Tab}8+{Wait 10000}G4ABC{Tab}9+{Wait 10000}K1ABC{Tab}10+");
  EXPECT_EQ(c.Frequencies(), "14025 CW| 7012 CW| 3650 SB|28450 RY|");
  EXPECT_EQ(c.EntryBandAndMode(), "28  RY");
  EXPECT_EQ(c.Text(1, 1, 17), std::string(1, kSign) + " 28450.00 RY    ");
  EXPECT_EQ(c.Foreground(3, 1), 10);
  // Each contact scored on the band and mode the radio was on.
  const auto& perBand = c.session().score.perBand;
  EXPECT_EQ(perBand[4][1] + perBand[3][1] + perBand[2][2] + perBand[6][3], 4);
}

TEST(Radio, ABandChangeRedrawsWhatFollowsTheBandAndKeepsTheEntry) {
  RadioContest c;
  c.rig.At(0, ScriptedRig::Reading(14025000, RigMode::kCw))
      .At(5000, ScriptedRig::Reading(21030000, RigMode::kCw));
  c.Connect();
  c.Run("F5A{Wait 6000}");
  EXPECT_EQ(c.EntryBandAndMode(), "21  CW");
  EXPECT_NE(c.Text(54, 2, 27).find("on 21"), std::string::npos) << c.Dump();
  EXPECT_EQ(c.Text(20, 21, 3), "F5A");  // the call typed so far stays
  EXPECT_EQ(c.session().state.entry.bandModeSlot, DupeSlot(Band::M15, 1));
  EXPECT_EQ(c.rig.keysTold, 3);  // each key, so that a resting radio is read at once
}

TEST(Radio, OtherModesAndFrequenciesOutsideTheBandsChangeNothing) {
  RadioContest c;
  c.rig.At(0, ScriptedRig::Reading(14025000, RigMode::kCw))
      .At(5000, ScriptedRig::Reading(10120000, RigMode::kCw))       // 30 m
      .At(10000, ScriptedRig::Reading(14030000, RigMode::kOther));  // FM or AM
  c.Connect();
  c.Run("{Wait 6000}F5ABC{Tab}7+{Wait 5000}DL2ABC{Tab}8+");
  // Off the bands the contact takes the entry line's band and its fixed
  // frequency; in another mode the mode stays.
  EXPECT_EQ(c.Frequencies(), "14000 CW|14030 CW|");
  EXPECT_EQ(c.Text(1, 1, 17), std::string(1, kSign) + " 14030.00 --    ");
}

TEST(Radio, ARadioThatStopsAnsweringIsShownAndTheFixedFrequencyIsLogged) {
  RadioContest c;
  c.rig.At(0, ScriptedRig::Reading(7025000, RigMode::kCw))
      .At(5000, ScriptedRig::NoAnswer())
      .At(20000, ScriptedRig::Reading(7031000, RigMode::kCw));
  c.Connect();
  test::Outcome first = c.Run("{Wait 6000}F5ABC{Tab}7+");
  EXPECT_EQ(first.kind, test::Outcome::kScriptUsedUp);
  EXPECT_EQ(c.Text(1, 1, 17), std::string(1, kSign) + " no answer      ");
  EXPECT_EQ(c.Foreground(3, 1), 12);
  EXPECT_EQ(c.EntryBandAndMode(), "7   CW");  // the band stays where the radio was
  c.Run("{Wait 15000}DL2ABC{Tab}8+");
  EXPECT_EQ(c.Frequencies(), " 7000 CW| 7031 CW|");
  EXPECT_EQ(c.Foreground(3, 1), 10);
}

TEST(Radio, TheBandKeysTuneTheRadio) {
  RadioContest c;
  c.rig
      .At(0, ScriptedRig::Reading(14025300, RigMode::kCw))
      // The knob still turning on 20 m, before the tuning took effect.
      .At(1000, ScriptedRig::Reading(14025500, RigMode::kCw))
      .At(1500, ScriptedRig::Reading(21000000, RigMode::kCw));
  c.Connect();
  c.Run("{Wait 500}{Alt+B}{Wait 2000}{Alt+V}{Alt+M}{Alt+B}{Alt+B}");
  // 15 m unused: its CW start; back on 20 m: the last frequency read there;
  // 28 MHz in SSB: the phone segment.
  EXPECT_EQ(c.rig.tunes, (std::vector<long long>{21000000, 14025500, 21000000, 28300000}));
  EXPECT_EQ(c.EntryBandAndMode(), "28  SB");
}

TEST(Radio, ARadioThatDoesNotFollowATuningTakesTheBandBack) {
  RadioContest c;
  c.rig.At(0, ScriptedRig::Reading(14025000, RigMode::kCw));
  c.Connect();
  c.Run("{Wait 500}{Alt+B}{Wait 1000}");
  EXPECT_EQ(c.EntryBandAndMode(), "21  CW");  // waiting for the radio to get there
  c.Run("{Wait 2000}");
  EXPECT_EQ(c.EntryBandAndMode(), "14  CW");
}

TEST(Radio, WithoutARigLineOrOutsideOperatingNothingIsRead) {
  Contest plain;
  ConnectRadio(plain.session());
  EXPECT_FALSE(plain.rig.Connected());
  plain.Run("F5ABC{Tab}7+{Alt+B}");
  EXPECT_EQ(plain.Text(1, 1, 17), std::string(17, ' '));
  EXPECT_TRUE(plain.rig.tunes.empty());

  RadioContest writelog(ContestOptions{.loggingMode = LoggingMode::WRITELOG});
  writelog.Connect();
  EXPECT_FALSE(writelog.rig.Connected());

  RadioContest bad;
  bad.WriteFile("Devices.txt", "RIG = IC-7300\r\n");
  bad.Connect();
  EXPECT_FALSE(bad.rig.Connected());
  EXPECT_EQ(bad.Text(1, 1, 17), std::string(1, kSign) + " bad RIG line   ");
}

TEST(Radio, TheLogEditorKeepsTheFrequencyUntilTheBandIsEdited) {
  RadioContest c;
  c.rig.At(0, ScriptedRig::Reading(7012000, RigMode::kCw));
  c.Connect();
  c.Run("F5ABC{Tab}7+DL2ABC{Tab}8+{Alt+E}{End}{Backspace}9{Up}{Home}14{Enter}");
  EXPECT_EQ(c.Frequencies(), "14000 CW| 7012 CW|");
}

// Hamlib's dummy radio behind rigctld, read through Hamlib in real time, and
// the tunings the contest asks for go back to it.
TEST(RadioThroughHamlib, AContestWhileTheRadioMovesAcrossBandsAndModes) {
  if (!test::Rigctld::Installed()) GTEST_SKIP() << "rigctld is not installed";
  test::Rigctld daemon;
  ContestReadingARigctld c(daemon.Address(), MakeHamlibRig);
  auto move = [&](const std::string& commands, RigReading reached) {
    daemon.Command(commands);
    ASSERT_TRUE(c.HandOn([&](const RigStatus& s) { return s.reading == reached; })) << commands;
  };
  move("F 14025000 M CW 0", {14025000, RigMode::kCw});
  c.Run("F5ABC{Tab}7+");
  move("F 7012000", {7012000, RigMode::kCw});
  c.Run("DL2ABC{Tab}8+");
  move("F 3750000 M LSB 0", {3750000, RigMode::kSsb});
  c.Run("G4ABC{Tab}9+");
  EXPECT_EQ(c.EntryBandAndMode(), "3.5 SB");
  move("F 21080000 M RTTY 0", {21080000, RigMode::kRtty});
  c.Run("K1ABC{Tab}10+{Alt+B}");
  EXPECT_EQ(c.Frequencies(), "14025 CW| 7012 CW| 3750 SB|21080 RY|");
  EXPECT_EQ(c.EntryBandAndMode(), "28  RY");
  EXPECT_EQ(c.Text(1, 1, 17), std::string(1, kSign) + " 21080.00 RY    ");
  // The score pane: one contact in each of the four bands' mode columns.
  EXPECT_EQ(c.Text(14, 7, 23), "7     0:00    1   0   0") << c.Dump();
  EXPECT_EQ(c.Text(14, 6, 23), "3.5   0:00    0   1   0");
  EXPECT_EQ(c.Text(14, 9, 23), "21    0:00    0   0   1");
  ASSERT_EQ(c.rig.tunes, std::vector<long long>{28080000});
  c.radio.Tune({c.rig.tunes.back(), std::nullopt});
  EXPECT_TRUE(
      test::AwaitStatus(c.radio, [](const RigStatus& s) { return s.reading.hertz == 28080000; }));
  EXPECT_EQ(daemon.Command("f"), "28080000\n");
}

// A rigctld that answers what no radio can say, read in real time as in the
// contest: each is shown as no reading, in red, and a contact logged
// meanwhile takes the band's fixed frequency. A line without an end is cut
// short, and the radio connected to again.
TEST(RadioThroughRigctld, ANonsenseAnswerIsNoReading) {
  struct Case {
    const char* name;
    const char* hertz;  // nothing: a line without an end
  } cases[] = {
      {"huge", "9223372036854775807"},    {"past the largest whole number", "99999999999999999999"},
      {"negative", "-14025000"},          {"not a number", "14.025 MHz"},
      {"a line without an end", nullptr},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    test::FakeRigctld daemon("14025000");
    ContestReadingARigctld c(daemon.Address(), MakeRig);
    ASSERT_TRUE(c.HandOn([](const RigStatus& s) { return s.answering; }));
    c.Run("F5ABC{Tab}7+");
    if (k.hertz) {
      daemon.Answer(k.hertz);
    } else {
      daemon.AnswerEndlessly();
    }
    // Whatever the radio's thread made of the answer.
    ASSERT_TRUE(c.HandOn([](const RigStatus&) { return true; }));
    c.Run("DL2ABC{Tab}8+");
    EXPECT_EQ(c.Frequencies(), "14025 CW|14000 CW|");
    EXPECT_EQ(c.Text(1, 1, 17), std::string(1, kSign) + " no answer      ");
    EXPECT_EQ(c.Foreground(3, 1), 12);
    if (!k.hertz) {
      // Dropped after a line's worth, and connected to again.
      EXPECT_TRUE(daemon.AwaitConnections(2));
      EXPECT_LT(daemon.EndlessBytesSent(), 1u << 20);
    }
  }
}

}  // namespace
}  // namespace olm
