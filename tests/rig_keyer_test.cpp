// The radio's own keyer through Hamlib's rigctld serving its dummy radio:
// what the radio is asked to key and at what speed, its answers that end a
// message, the stop it cannot do, and no radio to key.
#include "platform/rig_keyer_port.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

#include "platform/linux/polled_rig.h"
#include "platform/linux/rigctld_rig.h"
#include "tests/support/rigctld.h"

namespace olm {
namespace {

std::string TracePath() {
  // mkstemp writes the unique name into this array, so it must be writable. The file stays on disk
  // after its descriptor is closed, ready for the daemon's trace.
  char path[] = "/tmp/olm-rigctld-trace-XXXXXX";
  int fd = mkstemp(path);
  if (fd >= 0) close(fd);
  return path;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct RigKeyerTest : ::testing::Test {
  void SetUp() override {
    if (!test::Rigctld::Installed()) GTEST_SKIP() << "Hamlib's rigctld is not installed";
    trace = TracePath();
    rigctld = std::make_unique<test::Rigctld>(std::chrono::milliseconds(0), trace);
    // Taking the mutex before notifying keeps a change from slipping in between Await's check and
    // its sleep, where the wake would be lost.
    rig.WakeOnChange([this] {
      std::lock_guard lock(mutex);
      woken.notify_all();
    });
    line = "rigctld " + rigctld->Address();
  }
  void TearDown() override {
    // The mutex and the condition variable are destroyed before the radio, being declared after
    // it, so the callback using them has to go first.
    rig.WakeOnChange({});
    // Still empty when SetUp skipped the test, as TearDown runs even then.
    if (!trace.empty()) std::remove(trace.c_str());
  }
  // As at the start-up: the radio read, then its keyer opened.
  KeyerPortStatus OpenAndConnect(int wordsPerMinute) {
    rig.Connect(*ParseRigDescription(line));
    bool answering = false;
    Await([&] {
      // A status is handed on once, so the last answer is kept outside the predicate: a wake
      // without a new status leaves it as it was.
      if (std::optional<RigStatus> status = rig.TakeStatus()) answering = status->answering;
      return answering;
    });
    EXPECT_TRUE(answering);
    return port.Open({KeyerKind::kRig, KeyerLines::kSerial, line},
                     {.wordsPerMinute = wordsPerMinute, .pttLeadMs = 40});
  }
  template <class Done>
  bool Await(Done done, std::chrono::seconds within = std::chrono::seconds(10)) {
    std::unique_lock lock(mutex);
    return woken.wait_for(lock, within, done);
  }
  bool AwaitTrace(const std::string& requests) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The daemon writes the trace from its own process and wakes nobody here, so the file is read
    // afresh every 10 ms. The whole text must match: a request too many fails as well.
    while (test::KeyerRequests(ReadAll(trace)) != requests) {
      if (std::chrono::steady_clock::now() > until) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
  }

  std::string trace, line;
  std::unique_ptr<test::Rigctld> rigctld;
  PolledRig rig{MakeRig};
  // Holds on to the radio, so it is declared after it and destroyed before it.
  RigKeyerPort port{rig};
  std::mutex mutex;
  std::condition_variable woken;
};

TEST_F(RigKeyerTest, TheRadioKeysTheTextAtItsSpeedAndItsAnswersEndIt) {
  KeyerPortStatus status = OpenAndConnect(22);
  ASSERT_TRUE(status.open) << status.text;
  EXPECT_EQ(status.text, "the radio's keyer (RIG = " + line + ")");
  for (char c : std::string("CQ T")) port.Text(c, 22);
  port.Text('E', 26);  // a speed key between the characters
  port.Text('"', 26);  // SN
  ASSERT_TRUE(Await([this] { return port.Out(); }));
  // The speed is requested only where it changes: four characters at 22 give one <22>, then <26>
  // comes ahead of the E.
  EXPECT_TRUE(AwaitTrace("<22>CQ T<26>ESN")) << test::KeyerRequests(ReadAll(trace));
  EXPECT_TRUE(port.Status().open);
  EXPECT_EQ(port.TakeNotice(), "");
}

TEST_F(RigKeyerTest, AStopTheRadioCannotDoIsToldOnceAndTheKeyingGoesOn) {
  ASSERT_TRUE(OpenAndConnect(22).open);
  port.Text('T', 22);
  port.Abort();
  // Checked without waiting: right after the stop nothing is left to hand over, whatever the radio
  // answers.
  EXPECT_TRUE(port.Out());
  ASSERT_TRUE(AwaitTrace("<22>T|"));
  std::string notice;
  // Taking the notice clears it, so the predicate stores the text as it tests it.
  ASSERT_TRUE(Await([&] { return !(notice = port.TakeNotice()).empty(); }));
  EXPECT_EQ(notice,
            "The radio's keyer cannot be stopped (the radio cannot do it (Hamlib: not "
            "available)): Esc stops what the logger hands it, the radio sends what it holds.");
  // A second stop, then a character: the keyer must still be open and the notice must not come
  // again.
  port.Abort();
  port.Text('E', 22);
  ASSERT_TRUE(Await([this] { return port.Out(); }));
  EXPECT_EQ(port.TakeNotice(), "");  // once
  EXPECT_TRUE(port.Status().open);
}

// Needs no daemon, so it stands outside the fixture and runs where rigctld is not installed.
TEST(RigKeyer, NoRadioToKeyIsTold) {
  NoRig none;
  RigKeyerPort port(none);
  KeyerPortStatus status = port.Open({KeyerKind::kRig, KeyerLines::kSerial, ""}, {});
  EXPECT_FALSE(status.open);
  EXPECT_EQ(status.text, "no radio is read to key itself");
  EXPECT_NE(status.remedy.find("RIG line"), std::string::npos);
}

}  // namespace
}  // namespace olm
