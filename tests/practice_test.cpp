#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "keyer/morse.h"
#include "keyer/morse_sender.h"
#include "keyer/morse_table.h"
#include "keyer/speed_calibration.h"
#include "setup/practice_band_file.h"
#include "tests/support/contest.h"
#include "tests/support/keyed_text.h"
#include "tests/support/log_fixture.h"
#include "tests/support/scenario.h"

namespace olm {
namespace {

using test::Contest;
using test::FakeSpeaker;
using test::Outcome;
using test::Scenario;

constexpr std::uint8_t kKeyDown = 3;  // DTR and RTS of a serial port

// The speaker's tones at `hertz`, as key-downs.
std::vector<test::KeyDown> Tones(const FakeSpeaker& speaker, int hertz) {
  std::vector<test::KeyDown> downs;
  const auto& events = speaker.Events();
  for (std::size_t i = 0; i + 1 < events.size(); ++i)
    if (events[i].hertz == hertz)
      downs.push_back({events[i].atMs * 1000, (events[i + 1].atMs - events[i].atMs) * 1000});
  return downs;
}

// What a station keyed at `hertz`, copied at a unit of `unitMs`.
std::string Heard(const FakeSpeaker& speaker, int hertz, std::int64_t unitMs) {
  return test::MorseText(Tones(speaker, hertz), unitMs * 1000);
}

// How long the tones at `hertz` last, each length once: a clean keying at a
// unit of u has u and 3u alone.
std::set<std::int64_t> ToneLengthsMs(const FakeSpeaker& speaker, int hertz) {
  std::set<std::int64_t> lengths;
  for (const auto& tone : Tones(speaker, hertz)) lengths.insert(tone.lengthUs / 1000);
  return lengths;
}

// The unit, then the dah.
std::set<std::int64_t> Elements(std::int64_t unitMs) {
  return {unitMs, 3 * unitMs};
}

// The unit of a speed step in milliseconds as the speed table starts, for
// the main loop run on its own.
std::int64_t StartUnit(int step) {
  return SpeedTable{}.unitDelay[static_cast<std::size_t>(step)];
}

// The unit of a speed step in milliseconds, as the speed check answered N
// leaves it at the factor 100.
std::int64_t Unit(int step) {
  return CalibrateKeyerTiming(std::nullopt, 100, 40, 2)
      .speeds.unitDelay[static_cast<std::size_t>(step)];
}

// Every pitch the speaker played, once each, in order.
std::vector<int> Pitches(const FakeSpeaker& speaker) {
  std::vector<int> pitches;
  for (const auto& event : speaker.Events())
    if (event.hertz != 0 && std::find(pitches.begin(), pitches.end(), event.hertz) == pitches.end())
      pitches.push_back(event.hertz);
  return pitches;
}

// The logger started from nothing in CW practice (the speed check answered N;
// it drops keys typed ahead, so the contact's keys come later), its stations database
// holding two calls, with short messages and a serial keyer port.
struct PracticeRun : Scenario {
  PracticeRun() {
    WriteFile("DXCC.lst", "1 DL,DA, Germany\r\n1 OE, Austria\r\n1 I, Italy\r\n");
    WriteFile("OLM.DTA", "OE3ABC\r\nDL1XYZ\r\n");
    WriteFile("Texts.lst",
              "F1:  CQ $\r\nF2:  @ 5NN #\r\nF3:  TU\r\nF4:  $\r\nF5:  @\r\nF6:  CL?\r\n"
              "F7:  NR?\r\nF8:  QSO B4\r\nF9:  TEST $\r\nF10: CQ $\r\n + : TU\r\n - : TU\r\n"
              " \\ : ?\r\n ~ : 5NN #\r\n");
    keyerPort.Open(LinesOn(KeyerLines::kSerial, "/dev/ttyS0"), {});
    Keys(
        " DL1ABC{Enter}{Enter}{Enter}Hans Muster{Enter}{Enter}Hauptstrasse 1{Enter}{Enter}"
        "{Up}{Enter}{Enter}{Enter}n{Wait 10}");
  }
  // The draws of the random generator, in the order the practice takes them.
  void Draws(std::initializer_list<int> draws) {
    for (int d : draws) random.Queue(d);
  }
  // Draws of turns that have nothing to answer.
  void Silent(int turns) {
    for (int i = 0; i < turns; ++i) random.Queue(0);
  }
  int KeyDowns() const {
    int n = 0;
    for (const auto& w : keyerPort.Writes()) n += w.pattern == kKeyDown;
    return n;
  }
  int ToneCount(int hertz) const {
    int n = 0;
    for (const auto& tone : speaker.Tones()) n += tone.first == hertz;
    return n;
  }
  std::string Mistakes() const { return ReadFile("DL1ABC.ubn"); }
};

const std::string kMistakesHeader =
    "Contest: OLM INTERNATIONAL DX CONTEST\r\n"
    "         DL1ABC mistakes list\r\n"
    "\r\n"
    "BAND MODE UT STATION     SENT RCVD   Mistakes\r\n"
    "\r\n";

TEST(PracticeContact, ACqIsAnsweredAndEveryCopyingMistakeIsListedAndCounted) {
  PracticeRun s;
  // Somebody answers: DL1XYZ, number 100 with cut T, 450 Hz, four steps above
  // the base speed; it sends its call alone. A turn comes before every key,
  // with nothing to answer while the call is typed; then "5NN" and the
  // number, and again nothing while it is copied. Nobody answers the next CQ.
  s.Draws({0, 0, 99, 0, 50, 4, 5});
  s.Silent(5);
  s.Draws({4});
  s.Silent(3);
  s.Draws({10});
  s.Keys("{F1}{Wait 20000}DL1XY{Ins}{Wait 20000}1TT+{Wait 20000}{Alt+Z}");
  EXPECT_EQ(s.RunProgram().kind, Outcome::kScriptUsedUp) << s.Dump();

  EXPECT_EQ(Heard(s.speaker, 450, Unit(10)), "DL1XYZ 5NN 1TT");
  EXPECT_EQ(ToneLengthsMs(s.speaker, 450), Elements(Unit(10)));
  EXPECT_EQ(Heard(s.speaker, kSidetoneHz, Unit(14)), "CQ DL1ABC DL1XY DL1XY 5NN TT1 TU");
  EXPECT_EQ(Pitches(s.speaker), (std::vector<int>{kSidetoneHz, 450}));
  // The station is heard, never keyed on the radio.
  ASSERT_GT(s.KeyDowns(), 0);  // the port keyed the operator's own sending
  EXPECT_EQ(s.KeyDowns(), s.ToneCount(kSidetoneHz));
  // The logged exchange is compared with the number the station holds, not
  // with the cut one it keyed.
  EXPECT_EQ(s.Mistakes(), kMistakesHeader +
                              "14  CW 12:00 DL1XY        001 1TT    DL1XYZ sent 100 \r\n"
                              "14  CW 12:00 DL1XY        001 1TT    Station: DL1XYZ      \r\n");
  // Alt+Z: the run's score, the mistakes by kind.
  const std::string screen = s.Dump();
  EXPECT_NE(s.Row(6).find("PRACTICE SCORE"), std::string::npos) << screen;
  EXPECT_EQ(s.Text(24, 6, 1), "\xC9");  // its frame whole
  for (const char* row :
       {"Contacts logged          1", "Copied right             0", "Mistakes: call           1",
        "          exchange       1", "Went away unworked       0"})
    EXPECT_NE(screen.find(row), std::string::npos) << row << "\n" << screen;
}

TEST(PracticeContact, ACalledStationAnswersWithItsReportAndLeavesAtOnceAfterTheExchange) {
  PracticeRun s;
  // Somebody answers as the typed call, with province CR of area 2, 599 Hz,
  // two steps above the base speed; the report, and nothing while the
  // exchange is typed; after "-" at once the closing.
  s.Draws({0, 3, 4, 199, 2, 1});
  s.Silent(3);
  s.Draws({7});
  s.Keys("IK2XYZ{F4}{Wait 20000}{Tab}MI-{Wait 20000}");
  EXPECT_EQ(s.RunProgram().kind, Outcome::kScriptUsedUp) << s.Dump();

  EXPECT_EQ(Heard(s.speaker, 599, Unit(12)), "DL1ABC 5NN CR TU TEST IK2XYZ");
  EXPECT_EQ(ToneLengthsMs(s.speaker, 599), Elements(Unit(12)));
  EXPECT_EQ(Heard(s.speaker, kSidetoneHz, Unit(14)), "DL1ABC TU");
  EXPECT_EQ(s.Mistakes(),
            kMistakesHeader + "14  CW 12:00 IK2XYZ       001 MI     IK2XYZ sent CR  \r\n");
}

TEST(PracticeLog, PracticeStaysOutOfTheContestLogAndAPracticeStartReplaysItsOwn) {
  PracticeRun s;
  const std::string contestLog =
      test::LogFile({test::QsoLine("14000", "CW", "2004-05-01", "1200", "001", "F5ABC", "015")});
  s.WriteFile("DL1ABC.log", contestLog);
  s.Draws({0, 3, 4, 199, 2, 1});
  s.Silent(3);
  s.Draws({7});
  s.Keys("IK2XYZ{F4}{Wait 20000}{Tab}MI-{Wait 20000}{Alt+X}y");
  EXPECT_EQ(s.RunProgram().kind, Outcome::kProgramEnded) << s.Dump();

  EXPECT_EQ(s.ReadFile("DL1ABC.log"), contestLog);
  EXPECT_FALSE(s.FileExists("DL1ABC.bak"));
  EXPECT_FALSE(s.FileExists("DL1ABC.cbr"));  // no submission is made of practice
  EXPECT_EQ(test::CallsIn(s.ReadFile("DL1ABC-practice.log")), std::vector<std::string>{"IK2XYZ"});
  // The contest's contact was not replayed into the practice: IK2XYZ was
  // the first contact, with serial 001 sent.
  EXPECT_NE(s.ReadFile("DL1ABC-practice.log").find(" 599 001    IK2XYZ"), std::string::npos)
      << s.ReadFile("DL1ABC-practice.log");

  EXPECT_EQ(test::ContactsAfterRestart(s, "DL1ABC", LoggingMode::CW_PLAY), 1);
  EXPECT_EQ(test::ContactsAfterRestart(s, "DL1ABC", LoggingMode::OPERATING), 1);
  EXPECT_EQ(test::CallsIn(s.ReadFile("DL1ABC.log")), std::vector<std::string>{"F5ABC"});
}

// The main loop in CW practice, with the stations given in the table and no
// messages (a message key only changes the state of the exchange).
struct PracticeLoop : Contest {
  explicit PracticeLoop(std::initializer_list<std::string_view> stations = {"DL1XYZ"})
      : Contest({.loggingMode = LoggingMode::CW_PLAY}) {
    BuildMorseTable(session().morse);
    for (std::string_view call : stations) {
      DupeEntry entry = DupeEntry::ForCall(call);
      entry.MarkFromDatabase();
      session().dupes.Add(entry);
    }
  }
  void Draws(std::initializer_list<int> draws) {
    for (int d : draws) random.Queue(d);
  }
  // DL1XYZ on the table calls, at 450 Hz and `faster` steps above the base
  // speed, sending its call alone.
  void DrawCaller(int faster) { Draws({0, 0, 6, 4, 50, faster, 5}); }
};

TEST(PracticeCaller, ItsBaseSpeedFollowsCtrlF9AndCtrlF10) {
  struct Case {
    std::string keys;
    int faster, step;
  };
  const Case cases[] = {
      {"{Ctrl+F10}{Ctrl+F10}{Ctrl+F10}{Ctrl+F10}{Ctrl+F10}", 9, 1},  // from 14 to 10: 48 WPM
      {std::string(), 0, 14},
      {"{Ctrl+F9}{Ctrl+F9}{Ctrl+F9}{Ctrl+F9}{Ctrl+F9}{Ctrl+F9}{Ctrl+F9}{Ctrl+F9}{Ctrl+F9}", 0,
       22},  // from 14 to 22: 6 WPM
  };
  for (const Case& c : cases) {
    PracticeLoop s;
    s.DrawCaller(c.faster);
    s.Run(c.keys + "{F1}{Wait 20000}");
    EXPECT_EQ(s.cycle.caller.callerSpeedStep, c.step) << c.keys;
    EXPECT_EQ(Heard(s.speaker, 450, StartUnit(c.step)), "DL1XYZ") << c.keys;
    EXPECT_EQ(ToneLengthsMs(s.speaker, 450), Elements(StartUnit(c.step))) << c.keys;
  }
}

TEST(PracticeCaller, KeysDuringItsReplyActAsDuringSendingButForTheSpeedArrows) {
  struct Case {
    std::string keys;  // pressed in the gap after the first character's last element
    std::string heard, callText;
    int speedStep;
    bool soundOn = true;
  };
  const Case cases[] = {
      {"{Esc}", "D", "", 14},  // the reply stops before its next character
      {"DL", "DL1XYZ", "DL", 14},
      {"{Up}{Up}{Down}", "DL1XYZ", "", 14},
      {"{Alt+F10}", "DL1XYZ", "", 13},  // the operator's speed, not the station's
      {"{Alt+F9}", "DL1XYZ", "", 15},
      {"{Ctrl+S}", "DL1XYZ", "", 14, false},  // the station is heard without the sidetone
  };
  for (const Case& c : cases) {
    PracticeLoop s;
    // As after a logged contact: the next entry begins with a caller.
    s.state().keyer.exchangeState = ExchangeState::CONTACT_CLOSED;
    s.DrawCaller(4);
    s.Run("{Wait 180}" + c.keys + "{Wait 20000}");
    EXPECT_EQ(Heard(s.speaker, 450, StartUnit(10)), c.heard) << c.keys;
    EXPECT_EQ(ToneLengthsMs(s.speaker, 450), Elements(StartUnit(10))) << c.keys;
    EXPECT_EQ(s.state().entry.callText, c.callText) << c.keys;
    EXPECT_EQ(s.state().keyer.settings.speedStep, c.speedStep) << c.keys;
    EXPECT_EQ(s.state().keyer.soundOn, c.soundOn) << c.keys;
    // The reply comes after the turn-around of the PTT delay.
    ASSERT_FALSE(s.speaker.Events().empty());
    EXPECT_EQ(s.speaker.Events().front().atMs, s.state().keyer.pttDelayUnits) << c.keys;
  }
}

// What a signal handed to the band keys, copied at a unit of unitMs.
std::string Copied(const KeyedSignal& signal, std::int64_t unitMs) {
  std::vector<test::KeyDown> downs;
  std::int64_t at = signal.startUs;
  for (std::size_t i = 0; i < signal.elementsUs.size(); ++i) {
    if (i % 2 == 0) downs.push_back({at, signal.elementsUs[i]});
    at += signal.elementsUs[i];
  }
  return test::MorseText(downs, unitMs * 1000);
}

TEST(PracticeOnTheBand, TheReplyIsOneSignalAtItsPitchAndTheKeysStillActMeanwhile) {
  struct Case {
    std::string keys;  // pressed in the reply's first character
    std::string callText;
    bool stopped;
  };
  const Case cases[] = {
      {"", "", false},
      {"DL", "DL", false},
      {"{Esc}", "", true},
  };
  for (const Case& c : cases) {
    PracticeLoop s;
    s.state().practice.band = {.qsbDepthDb = 10, .bandwidthHz = 500, .pitchHz = 600};
    TuneInPracticeBand(s.speaker, s.state().practice);
    s.state().keyer.exchangeState = ExchangeState::CONTACT_CLOSED;
    // DL1XYZ as in the plain practice, then its place in the passband (on
    // the pitch), its strength (full) and its fade's peak (a quarter into
    // the period); it sends its call alone.
    s.Draws({0, 0, 6, 4, 50, 4, 200, 80, 250, 5});
    s.Run("{Wait 180}" + c.keys + "{Wait 20000}");
    EXPECT_TRUE(s.speaker.Band().on) << c.keys;
    EXPECT_EQ(s.speaker.Band().bandwidthHz, 500) << c.keys;
    ASSERT_EQ(s.speaker.Transmissions().size(), 1u) << c.keys;
    const auto& sent = s.speaker.Transmissions()[0];
    EXPECT_EQ(Copied(sent.signal, StartUnit(10)), "DL1XYZ") << c.keys;
    EXPECT_EQ(sent.signal.pitchHz, 600) << c.keys;
    EXPECT_EQ(sent.signal.level, 1.0) << c.keys;
    EXPECT_EQ(sent.signal.qsbDepthDb, 10) << c.keys;
    EXPECT_EQ(sent.signal.qsbPhase, 0.25) << c.keys;
    // After the turn-around, as a bare tone would start; no tone is keyed.
    EXPECT_EQ(sent.atMs, s.state().keyer.pttDelayUnits) << c.keys;
    EXPECT_TRUE(s.speaker.Events().empty()) << c.keys;
    EXPECT_EQ(s.state().entry.callText, c.callText) << c.keys;
    EXPECT_EQ(s.speaker.StopsMs().size(), c.stopped ? 1u : 0u) << c.keys;
    if (c.stopped) {
      EXPECT_LT(s.speaker.StopsMs()[0], sent.atMs + sent.signal.LengthUs() / 2000) << c.keys;
    }
  }
}

// The call is typed while the station still calls: Ins goes to the exchange
// at once, so the exchange typed next lands there, and the exchange is sent
// once the reply is out, leaving the state Ins leaves.
TEST(PracticeOnTheBand, InsDuringTheRepliesGoesToTheExchangeAndSendsItAfter) {
  PracticeLoop s;
  s.state().practice.band = {.qsbDepthDb = 10, .bandwidthHz = 500, .pitchHz = 600};
  TuneInPracticeBand(s.speaker, s.state().practice);
  s.state().keyer.exchangeState = ExchangeState::CONTACT_CLOSED;
  s.session().messages.messages[15] = "@ 5NN #";
  s.Draws({0, 0, 6, 4, 50, 4, 200, 80, 5});
  s.Run("{Wait 180}DL1XYZ{Ins}0{Wait 20000}");
  EXPECT_EQ(s.state().entry.callText, "DL1XYZ");
  EXPECT_EQ(s.state().entry.exchangeText, "0");
  EXPECT_EQ(s.state().entry.currentField, EntryField::EXCHANGE);
  EXPECT_EQ(Heard(s.speaker, kSidetoneHz, StartUnit(14)), "DL1XYZ 5NN TT1");
  EXPECT_EQ(s.cycle.sentCount, 1);
}

TEST(PracticeOnTheBand, TheFirstStationOfTheRunFluttersAndEveryThirdAfterIt) {
  struct Case {
    BandConditions band;
    int cqs;
  };
  const Case cases[] = {
      {{.flutter = true, .seed = 5}, 7},  // one caller a CQ, each CQ a new one
      {{.activity = 4, .qrm = true, .flutter = true, .seed = 5}, 8},  // callers and QRM
  };
  for (const Case& c : cases) {
    PracticeLoop s({"DL1XYZ", "OE3ABC", "F5KLM", "G4RST", "SP9TUV", "OK1AB", "HA5XX", "S51A"});
    s.session().messages.messages[Number(MessageSlot::CQ)] = "CQ TEST $";
    s.state().practice.band = c.band;
    SeedPractice(s.platform, s.state().practice, c.band.seed);
    std::string keys;
    for (int cq = 0; cq < c.cqs; ++cq) keys += "{F1}{Wait 20000}";
    s.Run(keys);
    // The stations in the order they were first heard, which is the order
    // they were drawn in; each keeps its pitch.
    std::vector<double> pitches;
    std::vector<bool> flutters;
    for (const auto& sent : s.speaker.Transmissions()) {
      const KeyedSignal& signal = sent.signal;
      auto known = std::find(pitches.begin(), pitches.end(), signal.pitchHz);
      if (known != pitches.end()) {
        EXPECT_EQ(flutters[static_cast<std::size_t>(known - pitches.begin())], signal.flutter);
        continue;
      }
      pitches.push_back(signal.pitchHz);
      flutters.push_back(signal.flutter);
    }
    ASSERT_GE(flutters.size(), 6u) << +c.band.activity;
    EXPECT_EQ(s.state().practice.stationsDrawn, flutters.size()) << +c.band.activity;
    for (std::size_t nth = 0; nth < flutters.size(); ++nth)
      EXPECT_EQ(flutters[nth], nth % 3 == 0) << +c.band.activity << ", station " << nth;
  }
}

TEST(PracticeCaller, NobodyAnswersWithAnEmptyTableAndNoCallTyped) {
  PracticeLoop s({});
  s.Draws({0});  // somebody would answer
  s.Run("{F1}{Wait 20000}");
  EXPECT_TRUE(s.speaker.Events().empty());
  EXPECT_EQ(s.state().keyer.exchangeState, ExchangeState::CQ_SENT);
  EXPECT_TRUE(s.cycle.caller.callerCheckCall.Empty());

  PracticeLoop typed({});
  typed.Draws({0});
  typed.Run("DL1XYZ{F1}{Wait 20000}");  // the typed call is the station that answers
  EXPECT_EQ(typed.cycle.caller.callerCheckCall, "DL1XYZ");
  EXPECT_EQ(typed.state().keyer.exchangeState, ExchangeState::CALL_RECEIVED);
}

TEST(PracticeSound, ASilentSpeakerIsToldOnceAndMarkedOnTheTopRow) {
  const std::string why = "ALSA device \"default\": cannot open: No such file or directory";
  PracticeLoop told;
  told.speaker.SetTrouble(why);
  told.Run("");
  std::string screen = told.Dump();
  EXPECT_NE(screen.find("the callers CANNOT be heard"), std::string::npos) << screen;
  EXPECT_NE(screen.find(why), std::string::npos) << screen;

  PracticeLoop after;
  after.speaker.SetTrouble(why);
  after.Run("{Space}DL1XYZ");  // the key goes on, the next is the entry's
  EXPECT_EQ(after.Text(1, 1, 10), "\xFE NO SOUND");
  EXPECT_EQ(after.Dump().find("CANNOT"), std::string::npos);
  EXPECT_EQ(after.state().entry.callText, "DL1XYZ");

  // Only the practice needs the speaker to be heard.
  Contest live;
  live.speaker.SetTrouble(why);
  live.Run("DL1XYZ");
  EXPECT_EQ(live.Text(1, 1, 10), std::string(10, ' '));
  EXPECT_EQ(live.state().entry.callText, "DL1XYZ");
}

}  // namespace
}  // namespace olm
