#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <limits>
#include <mutex>
#include <thread>

#include "platform/linux/hamlib_rig.h"
#include "platform/linux/polled_rig.h"
#include "platform/linux/rigctld_rig.h"
#include "platform/linux/system_clock.h"
#include "platform/rig_description.h"
#include "tests/support/fake_rigctld.h"
#include "tests/support/rigctld.h"
#include "tests/support/scripted_rig.h"

namespace olm {
namespace {

using namespace std::chrono_literals;
using test::AwaitStatus;

// Fields are split at spaces and tabs. A missing device becomes an empty text and a missing speed
// 0, while the word rigctld, in any case of letters, gives model 2 and falls back to
// localhost:4532. Model 0, a speed that is no number, a fourth field, or a host and port parted by
// a space reject the whole line.
TEST(RigDescription, BothFormsOfTheRigLineAndNothingElse) {
  struct Case {
    const char* text;
    std::optional<RigDescription> rig;
  } cases[] = {
      {"1035 /dev/ttyUSB1 19200", RigDescription{1035, "/dev/ttyUSB1", 19200}},
      {"  3073\t/dev/ttyACM0 ", RigDescription{3073, "/dev/ttyACM0", 0}},
      {"1", RigDescription{1, "", 0}},
      {"rigctld localhost:4532", RigDescription{2, "localhost:4532", 0}},
      {"RigCtlD 192.168.1.5:4000", RigDescription{2, "192.168.1.5:4000", 0}},
      {"rigctld", RigDescription{2, "localhost:4532", 0}},
      {"", std::nullopt},
      {"IC-7300 /dev/ttyUSB0", std::nullopt},
      {"0 /dev/ttyUSB0", std::nullopt},
      {"1035 /dev/ttyUSB1 fast", std::nullopt},
      {"1035 /dev/ttyUSB1 19200 8N1", std::nullopt},
      {"rigctld localhost 4532", std::nullopt},
  };
  // The text is added to a failure because the loop runs every case through the same expectation.
  for (const auto& c : cases) EXPECT_EQ(ParseRigDescription(c.text), c.rig) << c.text;
}

TEST(RigReading, OnlyAFrequencyARadioCanBeOnIsAReading) {
  struct Case {
    double hertz;
    std::optional<long long> tuned;
  } cases[] = {
      {14025000.0, 14025000},
      {7012499.6, 7012500},
      {1.0, 1},
      {300e9, 300000000000},
      {0.4, std::nullopt},
      {0.0, std::nullopt},
      {-14025000.0, std::nullopt},
      {300e9 + 1, std::nullopt},
      {9.3e18, std::nullopt},  // past the largest whole number
      {std::numeric_limits<double>::infinity(), std::nullopt},
      {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(TunedHertz(c.hertz), c.tuned) << c.hertz;
}

// A radio of the test: it answers while `answering`, and a call on it may be
// made slow.
struct FakeRadio {
  // Guards the fields below, which the test changes while the rig's thread reads them.
  std::mutex mutex;
  bool answering = true;
  RigReading reading{14025000, RigMode::kCw};
  std::vector<long long> tunes;
  // Counts every attempt, including those that fail, so a test can tell that the radio was opened
  // again.
  int opens = 0;
};

class FakeRig : public Rig {
 public:
  explicit FakeRig(FakeRadio& radio) : radio_(radio) {}
  std::string Open() override {
    std::lock_guard lock(radio_.mutex);
    ++radio_.opens;
    return radio_.answering ? "" : "no answer";
  }
  std::optional<RigReading> Read() override {
    std::lock_guard lock(radio_.mutex);
    if (!radio_.answering) return std::nullopt;
    return radio_.reading;
  }
  bool Tune(long long hertz) override {
    std::lock_guard lock(radio_.mutex);
    radio_.tunes.push_back(hertz);
    radio_.reading.hertz = hertz;
    return true;
  }
  bool SetMode(RigMode mode, long long) override {
    std::lock_guard lock(radio_.mutex);
    radio_.reading.mode = mode;
    return true;
  }
  void Close() override {}

 private:
  // Only a reference, so what the test sets lives on when the factory makes another rig for the
  // same radio.
  FakeRadio& radio_;
};

// A radio of the test that counts its readings.
class CountingRig : public FakeRig {
 public:
  CountingRig(FakeRadio& radio, std::atomic<int>& reads) : FakeRig(radio), reads_(reads) {}
  std::optional<RigReading> Read() override {
    // Counted before the read, so one that finds no answer counts as well. The counter is atomic
    // because the test looks at it while the rig's thread goes on reading.
    ++reads_;
    return FakeRig::Read();
  }

 private:
  std::atomic<int>& reads_;
};

// Read every 5 ms while busy, every 20 ms once idle, and stay busy for 300 ms.
constexpr RigTiming kQuick{5ms, 20ms, 300ms};

TEST(PolledRig, HandsOnReadingsAndTunesTheRadio) {
  FakeRadio radio;
  PolledRig rig([&](const RigDescription&) { return std::make_unique<FakeRig>(radio); }, kQuick);
  EXPECT_FALSE(rig.Connected());
  EXPECT_EQ(rig.TakeStatus(), std::nullopt);
  rig.Connect({1, "", 0});
  EXPECT_TRUE(rig.Connected());
  auto first = AwaitStatus(rig, [](const RigStatus& s) { return s.answering; });
  ASSERT_TRUE(first);
  EXPECT_EQ(first->reading, (RigReading{14025000, RigMode::kCw}));
  // Only a change is handed on.
  std::this_thread::sleep_for(30ms);
  EXPECT_EQ(rig.TakeStatus(), std::nullopt);
  rig.Tune({7012000, std::nullopt});
  EXPECT_TRUE(AwaitStatus(rig, [](const RigStatus& s) { return s.reading.hertz == 7012000; }));
  std::lock_guard lock(radio.mutex);
  EXPECT_EQ(radio.tunes, std::vector<long long>{7012000});
}

// The main loop is woken by a new reading, not by the same one read again,
// and a radio left alone is read less often than one whose dial turns.
TEST(PolledRig, ANewReadingWakesTheMainLoopAndAQuietRadioIsReadLessOften) {
  FakeRadio radio;
  std::atomic<int> reads = 0, wakes = 0;
  RigTiming timing{.readEvery = 5ms, .idleReadEvery = 50ms, .busyFor = 100ms};
  PolledRig rig([&](const RigDescription&) { return std::make_unique<CountingRig>(radio, reads); },
                timing);
  rig.WakeOnChange([&wakes] { ++wakes; });
  rig.Connect({1, "", 0});
  ASSERT_TRUE(AwaitStatus(rig, [](const RigStatus& s) { return s.answering; }));
  EXPECT_EQ(wakes, 1);
  std::this_thread::sleep_for(200ms);  // past the busy time
  EXPECT_EQ(wakes, 1);                 // the same reading again wakes nothing
  // A busy machine may stretch the sleep, never quicken the reading.
  int before = reads;
  auto start = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(400ms);
  const auto slept = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - start);
  EXPECT_LE(reads - before, slept / 50ms + 2);  // not one read every 5 ms
  {
    std::lock_guard lock(radio.mutex);
    radio.reading = {7012000, RigMode::kCw};
  }
  ASSERT_TRUE(AwaitStatus(rig, [](const RigStatus& s) { return s.reading.hertz == 7012000; }));
  EXPECT_EQ(wakes, 2);
}

// Left alone with no key typed, the radio rests and is read seldom; a key
// typed reads it at once and keeps it read as often as before the rest.
TEST(PolledRig, ARadioLeftAloneRestsUntilAKeyIsTyped) {
  FakeRadio radio;
  std::atomic<int> reads = 0;
  RigTiming timing{.readEvery = 5ms,
                   .idleReadEvery = 20ms,
                   .busyFor = 20ms,
                   .restAfter = 150ms,
                   .restReadEvery = 10s};
  PolledRig rig([&](const RigDescription&) { return std::make_unique<CountingRig>(radio, reads); },
                timing);
  rig.Connect({1, "", 0});
  ASSERT_TRUE(AwaitStatus(rig, [](const RigStatus& s) { return s.answering; }));
  std::this_thread::sleep_for(300ms);  // past the rest's start
  // The rest is taken after a reading: a thread the machine held back reads
  // once more before it rests, never more.
  int before = reads;
  std::this_thread::sleep_for(300ms);
  EXPECT_LE(reads - before, 1);
  {
    std::lock_guard lock(radio.mutex);
    radio.reading = {7012000, RigMode::kCw};
  }
  rig.OperatorActive();
  ASSERT_TRUE(AwaitStatus(rig, [](const RigStatus& s) { return s.reading.hertz == 7012000; }));
  // Typing goes on being noticed: read again long before a resting radio
  // would be (10 s).
  before = reads;
  auto start = std::chrono::steady_clock::now();
  while (reads - before < 2 && std::chrono::steady_clock::now() - start < 5s)
    std::this_thread::sleep_for(5ms);
  EXPECT_GE(reads - before, 2);
}

// Only the flag in the shared radio changes, so the loss shows up as a Read without a value and
// the return depends on a later Open succeeding.
TEST(PolledRig, ARadioThatStopsAnsweringIsReportedAndReadAgainWhenItAnswers) {
  FakeRadio radio;
  PolledRig rig([&](const RigDescription&) { return std::make_unique<FakeRig>(radio); }, kQuick);
  rig.Connect({1, "", 0});
  ASSERT_TRUE(AwaitStatus(rig, [](const RigStatus& s) { return s.answering; }));
  {
    std::lock_guard lock(radio.mutex);
    radio.answering = false;
  }
  auto lost = AwaitStatus(rig, [](const RigStatus& s) { return !s.answering; });
  ASSERT_TRUE(lost);
  EXPECT_EQ(lost->problem, "no answer");
  {
    std::lock_guard lock(radio.mutex);
    radio.answering = true;
    // Frequency and mode both differ from those before the loss, so the check below cannot pass on
    // a remembered reading.
    radio.reading = {3525000, RigMode::kRtty};
  }
  auto back = AwaitStatus(rig, [](const RigStatus& s) { return s.answering; });
  ASSERT_TRUE(back);
  EXPECT_EQ(back->reading, (RigReading{3525000, RigMode::kRtty}));
  std::lock_guard lock(radio.mutex);
  EXPECT_GE(radio.opens, 2);  // opened again after the loss
}

// A radio that stops in the middle of a call (a rigctld stopped, a serial
// line gone quiet) is shown as not answering while the call is still out, and
// is read again once the call comes back.
TEST(PolledRig, ACallThatDoesNotComeBackShowsTheRadioSilentAtOnce) {
  FakeRadio radio;
  std::mutex hold;
  struct StallingRig : FakeRig {
    StallingRig(FakeRadio& r, std::mutex& h) : FakeRig(r), hold_(h) {}
    std::optional<RigReading> Read() override {
      std::lock_guard wait(hold_);  // as long as the test holds it
      return FakeRig::Read();
    }
    std::mutex& hold_;
  };
  constexpr RigTiming kSilentSoon{5ms, 20ms, 300ms, 100ms};
  PolledRig rig([&](const RigDescription&) { return std::make_unique<StallingRig>(radio, hold); },
                kSilentSoon);
  rig.Connect({1, "", 0});
  ASSERT_TRUE(AwaitStatus(rig, [](const RigStatus& s) { return s.answering; }));
  std::unique_lock stalled(hold);
  auto start = std::chrono::steady_clock::now();
  // While the call is out, the moment it counts as silent is the next to look at.
  std::optional<std::int64_t> look;
  while (!(look = rig.NextChangeMs()) && std::chrono::steady_clock::now() - start < 5s)
    std::this_thread::sleep_for(1ms);
  ASSERT_TRUE(look);
  SystemClock clock;
  EXPECT_LE(*look, clock.MonotonicMs() + 101);
  auto silent = AwaitStatus(rig, [](const RigStatus& s) { return !s.answering; });
  ASSERT_TRUE(silent);
  EXPECT_EQ(silent->problem, "no answer");
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(rig.TakeStatus(), std::nullopt);  // told once
  EXPECT_EQ(rig.NextChangeMs(), std::nullopt);
  {
    std::lock_guard lock(radio.mutex);
    radio.reading = {7012000, RigMode::kCw};
  }
  stalled.unlock();
  auto back = AwaitStatus(rig, [](const RigStatus& s) { return s.answering; });
  ASSERT_TRUE(back);
  EXPECT_EQ(back->reading, (RigReading{7012000, RigMode::kCw}));
}

// HangingRig sleeps 10 s, twice the limit checked at the end, so the rig's destructor cannot have
// waited for the call. Read leaves the radio alone after its sleep, since the test and its radio
// may be gone by then.
TEST(PolledRig, TheEndDoesNotWaitForARadioHangingInACall) {
  FakeRadio radio;
  struct HangingRig : FakeRig {
    using FakeRig::FakeRig;
    std::optional<RigReading> Read() override {
      std::this_thread::sleep_for(10s);
      return std::nullopt;
    }
  };
  auto start = std::chrono::steady_clock::now();
  {
    PolledRig rig([&](const RigDescription&) { return std::make_unique<HangingRig>(radio); },
                  kQuick);
    rig.Connect({1, "", 0});
    // Gives the rig's thread time to open the radio and enter the hanging Read before the
    // destructor runs.
    std::this_thread::sleep_for(50ms);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

// A rigctld read, moved, tuned and stopped, through the radio `factory` makes.
void ReadTuneAndLoseARigctld(const RigFactory& factory) {
  auto daemon = std::make_unique<test::Rigctld>();
  daemon->Command("F 3525000 M CW 0");
  PolledRig rig(factory, kQuick);
  rig.Connect(*ParseRigDescription("rigctld " + daemon->Address()));
  auto read = AwaitStatus(rig, [](const RigStatus& s) { return s.answering; });
  ASSERT_TRUE(read);
  EXPECT_EQ(read->reading, (RigReading{3525000, RigMode::kCw}));
  daemon->Command("F 14250000 M USB 0");
  EXPECT_TRUE(AwaitStatus(rig, [](const RigStatus& s) {
    return s.reading == RigReading{14250000, RigMode::kSsb};
  }));
  rig.Tune({14012000, RigMode::kRtty});
  ASSERT_TRUE(AwaitStatus(rig, [](const RigStatus& s) {
    return s.reading == RigReading{14012000, RigMode::kRtty};
  }));
  EXPECT_EQ(daemon->Command("f"), "14012000\n");
  rig.Tune({3512000, RigMode::kSsb});  // the lower sideband there
  ASSERT_TRUE(AwaitStatus(rig, [](const RigStatus& s) {
    return s.reading == RigReading{3512000, RigMode::kSsb};
  }));
  EXPECT_EQ(daemon->Command("m").substr(0, 4), "LSB\n");
  daemon.reset();
  auto lost = AwaitStatus(rig, [](const RigStatus& s) { return !s.answering; });
  ASSERT_TRUE(lost);
  EXPECT_EQ(lost->problem, "no answer");
}

TEST(HamlibRig, ARigctldIsReadAndTunedAndLostWhenItEnds) {
  if (!test::Rigctld::Installed()) GTEST_SKIP() << "rigctld is not installed";
  ReadTuneAndLoseARigctld(MakeHamlibRig);
}

// The program speaks rigctld's protocol itself; every other model goes through Hamlib.
TEST(RigctldRig, ARigctldIsReadAndTunedAndLostWhenItEnds) {
  if (!test::Rigctld::Installed()) GTEST_SKIP() << "rigctld is not installed";
  ReadTuneAndLoseARigctld(MakeRig);
}

// A rigctld of an older Hamlib: the plain "f" and "m", and silence for a
// command it does not know, on connection after connection.
TEST(RigctldRig, ARigctldWithoutTheOneCommandReadingIsReadWithTheTwoPlainOnes) {
  test::FakeRigctld daemon("7012000", false);
  PolledRig rig(MakeRig, kQuick);
  rig.Connect({kRigctldModel, daemon.Address(), 0});
  auto read = AwaitStatus(rig, [](const RigStatus& s) { return s.answering; });
  ASSERT_TRUE(read);
  EXPECT_EQ(read->reading, (RigReading{7012000, RigMode::kCw}));
}

TEST(RigctldRig, WithoutItsDaemonTheRadioDoesNotAnswer) {
  // The first address is well formed but nothing is expected to listen there; the second has no
  // port at all. Both must end in the same status.
  for (const char* address : {"127.0.0.1:1", "nocolon"}) {
    PolledRig rig(MakeRig, kQuick);
    rig.Connect({kRigctldModel, address, 0});
    // Takes whatever status comes first, so the failure must be the first thing reported.
    auto status = AwaitStatus(rig, [](const RigStatus&) { return true; });
    ASSERT_TRUE(status) << address;
    EXPECT_FALSE(status->answering) << address;
    EXPECT_EQ(status->problem, "no answer") << address;
  }
}

TEST(HamlibRig, TheDummyRadioIsReadAndTuned) {
  if (!test::HamlibLoadable()) GTEST_SKIP() << "libhamlib.so.4 is not installed";
  PolledRig rig(MakeHamlibRig, kQuick);
  rig.Connect({1, "", 0});
  ASSERT_TRUE(AwaitStatus(rig, [](const RigStatus& s) { return s.answering; }));
  rig.Tune({21012000, std::nullopt});
  auto tuned = AwaitStatus(rig, [](const RigStatus& s) { return s.reading.hertz == 21012000; });
  ASSERT_TRUE(tuned);
  EXPECT_TRUE(tuned->answering);
}

// The dummy radio takes any frequency; one that no radio can be on is no
// reading, and the radio is opened again, back on its first frequency.
TEST(HamlibRig, AFrequencyNoRadioCanBeOnIsNoReading) {
  if (!test::HamlibLoadable()) GTEST_SKIP() << "libhamlib.so.4 is not installed";
  for (long long hertz : {std::numeric_limits<long long>::max(), -14025000LL, 400000000000LL}) {
    PolledRig rig(MakeHamlibRig, kQuick);
    rig.Connect({1, "", 0});
    auto first = AwaitStatus(rig, [](const RigStatus& s) { return s.answering; });
    ASSERT_TRUE(first) << hertz;
    rig.Tune({hertz, std::nullopt});
    auto nonsense = AwaitStatus(rig, [](const RigStatus& s) { return !s.answering; });
    ASSERT_TRUE(nonsense) << hertz;
    EXPECT_EQ(nonsense->problem, "no answer") << hertz;
    auto again = AwaitStatus(rig, [](const RigStatus& s) { return s.answering; });
    ASSERT_TRUE(again) << hertz;
    EXPECT_EQ(again->reading, first->reading) << hertz;
  }
}

TEST(HamlibRig, ANetworkRadioWithoutItsDaemonDoesNotAnswer) {
  if (!test::HamlibLoadable()) GTEST_SKIP() << "libhamlib.so.4 is not installed";
  PolledRig rig(MakeHamlibRig, kQuick);
  // The same model as in the rigctld tests, but sent through Hamlib, which must report a missing
  // daemon in the same words.
  rig.Connect({kRigctldModel, "127.0.0.1:1", 0});  // nothing listens on port 1
  auto status = AwaitStatus(rig, [](const RigStatus&) { return true; });
  ASSERT_TRUE(status);
  EXPECT_FALSE(status->answering);
  EXPECT_EQ(status->problem, "no answer");
}

}  // namespace
}  // namespace olm
