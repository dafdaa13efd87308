// The keyer port at start-up (the device, its line states, what the operator
// is told), the speed check, and the lines on the way out of the program.
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/messages.h"
#include "base/entry_cycle.h"
#include "keyer/keyer_port_report.h"
#include "keyer/morse.h"
#include "panes/main_screen.h"
#include "platform/device_map.h"
#include "platform/program_end.h"
#include "tests/support/contest.h"
#include "tests/support/scenario.h"

namespace olm {
namespace {

using test::Outcome;
using test::Scenario;

std::vector<std::uint8_t> Patterns(const test::RecordingKeyerPort& port) {
  std::vector<std::uint8_t> patterns;
  for (const auto& w : port.Writes()) patterns.push_back(w.pattern);
  return patterns;
}

// The lines, in order, each on its own row of a framed window.
void ExpectShown(const Scenario& s, std::initializer_list<const char*> lines) {
  constexpr int kText = 6;  // the text's first column; the frame's is two left
  int row = 0;
  for (int y = 1; y <= Crt::kRows && row == 0; ++y)
    if (s.crt.At(kText - 2, y).ch == 201) row = y + 1;  // the frame's top left corner
  ASSERT_NE(row, 0) << s.Dump();
  for (const char* line : lines) {
    std::string text(line);
    while (row <= Crt::kRows && s.Text(kText, row, static_cast<int>(text.size())) != text) ++row;
    EXPECT_LE(row, Crt::kRows) << line << "\n" << s.Dump();
    EXPECT_EQ(s.crt.At(kText - 2, row).ch, 186) << line;  // inside the frame
  }
}

Outcome OpenPort(Scenario& s) {
  return s.Run([](Scenario& sc) {
    OpenKeyerPort(sc.session().platform, sc.session().state.contest, sc.session().state.keyer);
  });
}

TEST(OpenKeyerPort, OpensTheChosenDeviceWithItsLineStates) {
  struct Case {
    int cwPort;
    std::string devicesFile, device;
    KeyerLines lines;
    std::uint8_t idle, ptt, keyDown;
    std::string shown;
  } cases[] = {
      {1, "", "/dev/ttyS0", KeyerLines::kSerial, 0, 2, 3, "CW KEYER: COM1 = /dev/ttyS0"},
      {4, "# USB\r\nCOM4 = /dev/ttyUSB0\r\n", "/dev/ttyUSB0", KeyerLines::kSerial, 0, 2, 3,
       "CW KEYER: COM4 = /dev/ttyUSB0"},
      {5, "", "/dev/parport0", KeyerLines::kParallel, 0xE8, 0xED, 0xE5,
       "CW KEYER: LPT1 = /dev/parport0"},
      {6, "lpt2=/dev/parport3\n", "/dev/parport3", KeyerLines::kParallel, 0xE8, 0xED, 0xE5,
       "CW KEYER: LPT2 = /dev/parport3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    Scenario s;
    // The file's name is matched whatever its case.
    if (!c.devicesFile.empty()) s.WriteFile("DEVICES.TXT", c.devicesFile);
    s.keyerPort.SetControl(0xE4);
    ProgramState& st = s.session().state;
    st.contest.cwPort = FromNumber<CwPort>(c.cwPort);
    EXPECT_EQ(OpenPort(s).kind, Outcome::kScriptUsedUp);  // no key asked for
    EXPECT_TRUE(s.keyerPort.IsOpen());
    EXPECT_EQ(s.keyerPort.Device(), c.device);
    EXPECT_EQ(s.keyerPort.Lines(), c.lines);
    ASSERT_FALSE(s.keyerPort.Writes().empty());
    EXPECT_EQ(s.keyerPort.Current(), c.idle);
    EXPECT_EQ(s.Text(4, 21, static_cast<int>(c.shown.size()) + 1), c.shown + " ");
    s.keyerPort.Set(LineState::kPtt);
    EXPECT_EQ(s.keyerPort.Current(), c.ptt);
    // Every way out leaves the idle pattern.
    s.keyerPort.Set(LineState::kKeyDown);
    EXPECT_EQ(s.keyerPort.Current(), c.keyDown);
    s.keyerPort.Close();
    EXPECT_EQ(s.keyerPort.Current(), c.idle);
  }
}

// Without real-time priority the radio is keyed as before, and the operator
// is told why the timing is not protected under the port's line, whole and
// left of the about panel, and the speed check asks below it.
TEST(OpenKeyerPort, WhyTheTimingIsNotProtectedStaysReadableUnderThePortsLine) {
  const std::string why = "CW timing not protected: rtprio limit 0";
  const std::string longWhy = "CW timing not protected: Resource temporarily unavailable";
  const std::string byId = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0";
  const std::string byIdLine = "CW KEYER: COM1 = " + byId;  // two rows of 40
  struct Case {
    int port;
    std::string device, why;
    std::vector<std::string> rows;  // from row 21
    int questionRow;
    bool window = false;
  } cases[] = {
      {1, "/dev/ttyS0", "", {"CW KEYER: COM1 = /dev/ttyS0"}, 22},
      {1, "/dev/ttyS0", why, {"CW KEYER: COM1 = /dev/ttyS0", why}, 23},
      {5, "/dev/parport0", why, {"CW KEYER: LPT1 = /dev/parport0", why}, 23},
      {2,
       "/dev/pts/7",
       longWhy,
       {"CW KEYER: COM2 = /dev/pts/7", "CW timing not protected: Resource",
        "temporarily unavailable"},
       24},
      {1, byId, "", {byIdLine.substr(0, 40), byIdLine.substr(40)}, 23},
      {1, byId, why, {byIdLine.substr(0, 40), byIdLine.substr(40), why}, 24},
      // More than the three rows hold: the rows say what they can, the window all.
      {1,
       byId,
       longWhy,
       {byIdLine.substr(0, 40), byIdLine.substr(40), longWhy.substr(0, 37) + "..."},
       24,
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.device + " " + c.why);
    Scenario s;
    s.WriteFile("Devices.txt",
                std::string(DeviceMap::kPortNames[c.port]) + " = " + c.device + "\n");
    s.time.RefuseRealtime(c.why);
    s.session().state.contest.cwPort = FromNumber<CwPort>(c.port);
    s.Keys(c.window ? " N" : "N");
    EXPECT_EQ(s.Run([](Scenario& sc) {
                 OpenKeyerPort(sc.session().platform, sc.session().state.contest,
                               sc.session().state.keyer);
                 CheckCwSpeed(sc.session().platform, sc.session().state.contest.cwPort,
                              sc.session().state.keyer, sc.session().speeds);
               }).kind,
              Outcome::kScriptUsedUp);
    EXPECT_TRUE(s.keyerPort.IsOpen());
    int row = kKeyerReportTop;
    for (const std::string& text : c.rows) {
      EXPECT_EQ(s.Text(4, row, 41), text + std::string(41 - text.size(), ' ')) << s.Dump();
      EXPECT_EQ(s.Text(45, row, 36), std::string(36, ' ')) << row;  // the about panel's place
      ++row;
    }
    EXPECT_EQ(s.Text(4, c.questionRow, 30), "Do you need checking CW speed?") << s.Dump();
    EXPECT_EQ(s.Background(4, c.questionRow), 4);
    if (c.questionRow == 24) {
      EXPECT_EQ(s.Text(4, 24, 37), "Do you need checking CW speed?  Y/N ?");
    }
    // A window, when there was one, has given the screen back.
    EXPECT_EQ(s.Dump().find("Any key"), std::string::npos);
  }
}

TEST(OpenKeyerPort, AReportTooLongForItsRowsIsShownWholeInTheWindow) {
  Scenario s;
  const std::string byId = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0";
  s.WriteFile("Devices.txt", "COM1 = " + byId + "\n");
  s.time.RefuseRealtime("CW timing not protected: Resource temporarily unavailable");
  s.session().state.contest.cwPort = CwPort::COM1;
  EXPECT_EQ(OpenPort(s).kind, Outcome::kScriptUsedUp);  // the window waits
  ExpectShown(s,
              {"CW KEYER: COM1 =", "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0",
               "CW timing not protected: Resource temporarily unavailable",
               "Any key to continue or \"Alt+X\" to EXIT"});
}

TEST(OpenKeyerPort, APortThatDidNotOpenSaysNothingOfTheTiming) {
  Scenario s;
  s.time.RefuseRealtime("CW timing not protected: rtprio limit 0");
  s.session().state.contest.cwPort = CwPort::COM1;
  s.keyerPort.FailOpening("No such file or directory");
  s.Keys(" N");
  s.Run([](Scenario& sc) {
    OpenKeyerPort(sc.session().platform, sc.session().state.contest, sc.session().state.keyer);
    CheckCwSpeed(sc.session().platform, sc.session().state.contest.cwPort, sc.session().state.keyer,
                 sc.session().speeds);
  });
  EXPECT_EQ(s.Text(4, 21, 41), "CW KEYER: COM1 not opened: NOT keyed     ");
  EXPECT_EQ(s.Text(4, 22, 30), "Do you need checking CW speed?");
  EXPECT_EQ(s.Dump().find("rtprio"), std::string::npos);
}

TEST(OpenKeyerPort, NoneAndWritelogOpenNothingAndSayNothing) {
  for (LoggingMode mode : {LoggingMode::OPERATING, LoggingMode::WRITELOG}) {
    Scenario s;
    ProgramState& st = s.session().state;
    st.contest.loggingMode = mode;
    st.contest.cwPort = mode == LoggingMode::WRITELOG ? CwPort::COM1 : CwPort::NONE;
    OpenPort(s);
    EXPECT_EQ(st.contest.cwPort, CwPort::NONE);
    EXPECT_FALSE(s.keyerPort.IsOpen());
    EXPECT_TRUE(s.keyerPort.Writes().empty());
    EXPECT_EQ(s.Text(4, 21, 41), std::string(41, ' '));
  }
}

// COM1 chosen, and its device does not open.
struct FailingCom1 : Scenario {
  FailingCom1() {
    session().state.contest.cwPort = CwPort::COM1;
    keyerPort.FailOpening("No such file or directory");
  }
};

TEST(OpenKeyerPort, APortThatCannotOpenActsAsNoneAndTheOperatorIsTold) {
  Scenario s;
  ProgramState& st = s.session().state;
  st.contest.cwPort = CwPort::LPT1;
  s.keyerPort.SetControl(0xE4);
  s.keyerPort.FailOpening("Permission denied");
  EXPECT_EQ(OpenPort(s).kind, Outcome::kScriptUsedUp);  // the window waits for a key
  ExpectShown(s, {"CW KEYER: LPT1 could not be opened:", "/dev/parport0: Permission denied",
                  "The radio is NOT keyed: CW is only sounded.",
                  "Any key to continue or \"Alt+X\" to EXIT"});
  EXPECT_TRUE(s.keyerPort.Writes().empty());

  FailingCom1 go;
  go.Keys(" ");
  EXPECT_EQ(OpenPort(go).kind, Outcome::kScriptUsedUp);
  // The screen is given back but for the line that says the radio is not keyed.
  EXPECT_EQ(go.Text(4, 21, 41), "CW KEYER: COM1 not opened: NOT keyed     ");
  EXPECT_EQ(go.Foreground(4, 21), 12);
  for (int y = 1; y <= Crt::kRows; ++y) {
    if (y == 21) continue;
    EXPECT_EQ(go.Row(y), std::string(80, ' ')) << y;
  }
  // Sending still times and sounds the code, and writes nothing.
  Session& session = go.session();
  BuildMorseTable(session.morse);
  session.state.keyer.stopRequested = false;
  EntryCycle cycle;
  std::int64_t start = go.time.MonotonicMs();
  SendMessage(session, cycle, "E", false);
  EXPECT_EQ(go.time.MonotonicMs() - start, 40 + 4 * 37);  // PTT delay, a dit, 3 gap units
  EXPECT_EQ(go.speaker.Tones().back(), (std::pair<int, std::int64_t>{588, 37}));
  EXPECT_TRUE(go.keyerPort.Writes().empty());

  FailingCom1 leave;
  leave.Keys("{Alt+X}");
  EXPECT_EQ(OpenPort(leave).kind, Outcome::kProgramEnded);
}

TEST(OpenKeyerPort, EveryLineOfDevicesTxtThatCannotBeReadIsShown) {
  Scenario s;
  s.WriteFile("Devices.txt", "COM1 = /dev/ttyUSB1\r\nCOM5 = /dev/ttyUSB2\r\nCOM2 /dev/ttyS1\r\n");
  s.session().state.contest.cwPort = CwPort::COM1;
  EXPECT_EQ(OpenPort(s).kind, Outcome::kScriptUsedUp);
  EXPECT_EQ(s.keyerPort.Device(), "/dev/ttyUSB1");  // the good line holds
  ExpectShown(s, {"CW KEYER: COM1 = /dev/ttyUSB1",
                  "Devices.txt line 2: \"COM5\" is none of COM1-4, LPT1-2, RIG,",
                  "Devices.txt line 3: \"COM2 /dev/ttyS1\" is not NAME = device"});
  EXPECT_EQ(s.Dump().find("NOT keyed"), std::string::npos);

  // A file that is no device list is not shown whole.
  Scenario junk;
  std::string lines;
  for (int i = 0; i < 8; ++i) lines += std::string(200, 'x') + "\n";
  junk.WriteFile("Devices.txt", lines);
  OpenPort(junk);
  const std::string shown = junk.Dump();
  EXPECT_NE(shown.find("Devices.txt line 5: "), std::string::npos) << shown;
  EXPECT_EQ(shown.find("Devices.txt line 6: "), std::string::npos) << shown;
  EXPECT_NE(shown.find("... and 3 more lines that could not be read."), std::string::npos);
  EXPECT_NE(shown.find("Any key to continue"), std::string::npos);  // it fits the screen
}

// A contest keying COM1, whose device fails at the next write, as an adapter
// pulled out does.
struct PulledOut : test::Contest {
  explicit PulledOut(const char* message1) {
    Session& session = this->session();
    BuildMorseTable(session.morse);
    session.messages.messages[1] = message1;
    session.state.contest.cwPort = CwPort::COM1;
    OpenPort(*this);
    DrawMainScreen({session.crt, session.state.display, session.state.contest, session.state.keyer,
                    session.score, session.provinces},
                   session.state.counters);
    keyerPort.FailWriting("Input/output error");
  }
};

TEST(ReportLostKeyerLines, ADeviceThatStopsKeyingIsToldOnceAfterTheMessage) {
  PulledOut c("CQ TEST $");
  ASSERT_TRUE(c.state().keyer.keyerLinesDriven);
  EXPECT_EQ(c.Run("{F1}{Wait 9000}").kind, Outcome::kScriptUsedUp);  // at the window
  ExpectShown(c, {"CW KEYER: the keyer port stopped keying:",
                  "/dev/ttyS0: cannot set the lines: Input/output error",
                  "The radio is NOT keyed: CW is only sounded."});
  EXPECT_FALSE(c.state().keyer.keyerLinesDriven);

  // Once: the next message is sounded without another window.
  PulledOut again("E");
  EXPECT_EQ(again.Run("{F1}{Wait 3000} {F1}{Wait 3000}").kind, Outcome::kScriptUsedUp);
  EXPECT_EQ(again.Dump().find("stopped keying"), std::string::npos) << again.Dump();
  int sounded = 0;
  for (const auto& tone : again.speaker.Tones()) sounded += tone.first == 588;
  EXPECT_EQ(sounded, 2);  // both messages
}

Outcome CheckSpeed(Scenario& s) {
  return s.Run([](Scenario& sc) {
    CheckCwSpeed(sc.session().platform, sc.session().state.contest.cwPort, sc.session().state.keyer,
                 sc.session().speeds);
  });
}

TEST(CheckCwSpeed, NoKeepsTheFactorAndGivesTheExampleUnits) {
  Scenario s;
  ProgramState& st = s.session().state;
  s.Keys("x{F1}N");  // other keys are ignored
  EXPECT_EQ(CheckSpeed(s).kind, Outcome::kScriptUsedUp);
  EXPECT_EQ(s.Text(4, 22, 35), "Do you need checking CW speed?     ");
  EXPECT_EQ(s.Text(4, 23, 17), "            Y/N ?");
  EXPECT_EQ(s.Background(4, 22), 4);
  EXPECT_EQ(s.time.SleptMs(), 0);
  const SpeedTable& speeds = s.session().speeds;
  EXPECT_EQ(st.keyer.settings.timingCalibration, 100);
  EXPECT_EQ(speeds.unitDelay[14], 48);
  EXPECT_EQ(speeds.unitDelay[1], 22);
  EXPECT_EQ(speeds.unitDelay[22], 177);
  EXPECT_EQ(st.keyer.pttDelayUnits, 40);
  EXPECT_EQ(st.keyer.autoCqPauseUnits, 20);

  Scenario leave;
  leave.Keys("{Alt+X}");
  EXPECT_EQ(CheckSpeed(leave).kind, Outcome::kProgramEnded);
}

// A delay primitive that runs half as slow again as the time of day.
class SlowDelay : public Delay {
 public:
  explicit SlowDelay(test::FakeTime& time) : time_(time) {}
  void Sleep(int milliseconds) override { time_.Sleep(milliseconds * 3 / 2); }
  void SleepUntil(std::int64_t ms) override { time_.SleepUntil(ms); }
  void SleepUntilUs(std::int64_t us) override { time_.SleepUntilUs(us); }
  bool HandWrites(int stops, std::optional<std::int64_t> fromUs,
                  std::vector<TimedWrite> writes) override {
    return time_.HandWrites(stops, fromUs, std::move(writes));
  }

 private:
  test::FakeTime& time_;
};

TEST(CheckCwSpeed, YesOrEnterMeasuresTheDelayAgainstTheTimeOfDay) {
  for (const char* answer : {"Y", "y", "{Enter}"}) {
    SCOPED_TRACE(answer);
    Scenario s;
    s.time.Set({2026, 12, 22, 12, 0, 58, 50});  // across a minute
    SlowDelay slow(s.time);
    PlatformParts parts = s.PartsWith(s.files, s.memory);
    parts.delay = &slow;
    Platform platform = BuildPlatform(parts);
    Session session(platform);
    // Keys typed ahead while it measures are thrown away.
    s.Keys(std::string(answer) + "AB");
    CheckCwSpeed(session.platform, session.state.contest.cwPort, session.state.keyer,
                 session.speeds);
    EXPECT_TRUE(s.keyboard.Exhausted());
    EXPECT_EQ(s.Text(4, 23, 26), "Checking CW speed. Wait...");
    EXPECT_EQ(s.time.SleptMs(), 4500);
    // 4.5 s measured: 30000 / 450 = 66; (64000 / 450) x 5 / 22 = 32.
    EXPECT_EQ(session.state.keyer.settings.timingCalibration, 66);
    EXPECT_EQ(session.speeds.unitDelay[14], 32);
    EXPECT_EQ(session.speeds.unitDelay[1], 14);
    EXPECT_EQ(session.state.keyer.pttDelayUnits, 26);
    EXPECT_EQ(session.state.keyer.autoCqPauseUnits, 13);
  }
}

TEST(KeyerLines, EveryWayOutOfTheProgramLeavesThemIdleAndLetGo) {
  struct Case {
    const char* name;
    void (*body)(Platform&);
    bool goesOn;  // the way out reaches the caller
  } cases[] = {
      {"end", [](Platform&) { EndProgram(0); }, true},
      {"fatal I/O error", [](Platform&) { throw FatalIoError(28, "DL1ABC.log"); }, true},
      {"signal", [](Platform&) { throw TerminationRequest{15}; }, true},
      {"internal error", [](Platform&) { throw std::logic_error("bug"); }, true},
      {"return", [](Platform&) {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scenario s;
    s.keyerPort.SetControl(0xE4);
    s.keyerPort.Open(LinesOn(KeyerLines::kParallel, "/dev/parport0"), {});
    s.keyerPort.Set(LineState::kKeyDown);  // with the tone
    s.speaker.Sound(588);
    bool wentOn = false;
    try {
      RunReleasingOutputs(s.platform, c.body);
    } catch (...) {
      wentOn = true;
    }
    EXPECT_EQ(wentOn, c.goesOn);
    EXPECT_FALSE(s.keyerPort.IsOpen());
    EXPECT_EQ(s.keyerPort.Current(), 0xE8);
    EXPECT_EQ(s.speaker.Events().back().hertz, 0);
  }
}

// A first start of DL1ABC in OPERATING on COM1, to the main screen.
const std::string kToMainScreen =
    " DL1ABC{Enter}{Enter}{Enter}Hans Muster{Enter}{Enter}Hauptstrasse 1{Enter}{Enter}{Enter}"
    "{Enter}{Enter}{Enter}N{Wait 1}";

TEST(KeyerLines, TheConfirmedExitDropsThePttOfTheKeyboardSenderAtOnce) {
  Scenario s;
  s.WriteFile("DXCC.lst", "1 DL,DA, Germany\r\n");
  s.WriteFile("Texts.lst", "F1:  CQ TEST $\r\n");
  s.Keys(kToMainScreen + "{Alt+K}E{Alt+X}Y");
  Outcome end = s.RunProgram();
  ASSERT_EQ(end.kind, Outcome::kProgramEnded) << s.Dump();
  const auto& writes = s.keyerPort.Writes();
  // Idle at the open, PTT for the keyboard sender, its E, then idle.
  EXPECT_EQ(Patterns(s.keyerPort), (std::vector<std::uint8_t>{0, 2, 3, 2, 0}));
  EXPECT_FALSE(s.keyerPort.IsOpen());
  // PTT dropped when the exit was confirmed, not after its farewell screen.
  EXPECT_GE(s.time.MonotonicUs() - writes.back().atUs, 700'000);
}

}  // namespace
}  // namespace olm
