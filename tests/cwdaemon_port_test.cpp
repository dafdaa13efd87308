// The cwdaemon keyer against the real daemon of the cwdaemon package,
// keying nothing: what it is asked to key and at what speed, its reply
// that ends a message, the abort, and a daemon that is not there.
#include "platform/linux/cwdaemon_port.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

#include "tests/support/cwdaemon.h"

namespace olm {
namespace {

using std::chrono::steady_clock;

class CwdaemonPortTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::string why = test::Cwdaemon::Missing(); !why.empty()) GTEST_SKIP() << why;
    daemon_ = std::make_unique<test::Cwdaemon>();
    port_.WakeOnChange([this] {
      std::lock_guard lock(mutex_);
      woken_.notify_all();
    });
  }
  void TearDown() override { port_.WakeOnChange({}); }

  KeyerPortStatus Open(int wordsPerMinute) {
    return port_.Open({KeyerKind::kCwdaemon, KeyerLines::kSerial, daemon_->Address()},
                      {.wordsPerMinute = wordsPerMinute, .pttLeadMs = 40});
  }
  void Hand(std::string_view text, int wordsPerMinute) {
    for (char c : text) port_.Text(c, wordsPerMinute);
  }
  // Until the port says its text is out, woken by the daemon's reply.
  bool AwaitOut(std::chrono::seconds within) {
    std::unique_lock lock(mutex_);
    return woken_.wait_for(lock, within, [this] { return port_.Out(); });
  }

  std::unique_ptr<test::Cwdaemon> daemon_;
  CwdaemonPort port_;
  std::mutex mutex_;
  std::condition_variable woken_;
};

TEST_F(CwdaemonPortTest, AMessagesTextAndSpeedArriveAndTheDaemonsReplyEndsIt) {
  KeyerPortStatus status = Open(30);
  ASSERT_TRUE(status.open) << status.text;
  EXPECT_EQ(status.text, "cwdaemon at " + daemon_->Address());
  EXPECT_TRUE(port_.TakesText());
  const auto began = steady_clock::now();
  port_.Set(LineState::kPtt);
  Hand("TE", 30);
  Hand("ST", 36);  // a speed key between the characters
  Hand("\"", 36);  // SN, as the daemon spells it
  port_.Set(LineState::kIdle);
  EXPECT_FALSE(port_.Out());
  ASSERT_TRUE(AwaitOut(std::chrono::seconds(10)));
  // Not before the daemon could have keyed it: TEST and SN at 30 and 36 WPM
  // are some 40 units of 40 and 33 ms.
  EXPECT_GE(steady_clock::now() - began, std::chrono::milliseconds(800));
  ASSERT_TRUE(daemon_->AwaitLog("requested PTT state: \"0\""));
  EXPECT_EQ(test::QueuedText(daemon_->Log()), "|<30>TE<36>ST!");
  EXPECT_NE(daemon_->Log().find("requested PTT state: \"1\""), std::string::npos);
}

TEST_F(CwdaemonPortTest, AnAbortDropsWhatTheDaemonHoldsAtOnce) {
  ASSERT_TRUE(Open(20).open);
  port_.Set(LineState::kPtt);
  const auto began = steady_clock::now();
  Hand("PARIS PARIS", 20);  // some six seconds
  port_.Abort();
  EXPECT_TRUE(port_.Out());  // nothing is waited for after an abort
  // The first abort is the open's, which clears what an earlier client left.
  ASSERT_TRUE(daemon_->AwaitLog("requested aborting of message", 2));
  EXPECT_LT(steady_clock::now() - began, std::chrono::seconds(3));
  EXPECT_EQ(test::QueuedText(daemon_->Log()), "|<20>PARIS PARIS|");
  // The next message is keyed and answered as any.
  Hand("E", 20);
  EXPECT_TRUE(AwaitOut(std::chrono::seconds(10)));
  EXPECT_TRUE(port_.Status().open);
}

TEST(CwdaemonPort, ADaemonThatIsNotThereOrDoesNotAnswerIsTold) {
  // Nothing listens on a port just let go.
  std::string address;
  {
    CwdaemonPort port;
    // The system's choice of a free port, found the way the daemon's is.
    if (std::string why = test::Cwdaemon::Missing(); !why.empty()) GTEST_SKIP() << why;
    int free = test::Cwdaemon().Port();  // ended: nothing listens there now
    address = "127.0.0.1:" + std::to_string(free);
    KeyerPortStatus status = port.Open({KeyerKind::kCwdaemon, KeyerLines::kSerial, address}, {});
    EXPECT_FALSE(status.open);
    EXPECT_EQ(status.text, "cwdaemon at " + address + " does not answer: Connection refused");
    EXPECT_NE(status.remedy.find("cwdaemon"), std::string::npos);
  }
  test::Cwdaemon daemon;
  CwdaemonPort port;
  ASSERT_TRUE(port.Open({KeyerKind::kCwdaemon, KeyerLines::kSerial, daemon.Address()}, {}).open);
  port.Text('E', 22);
  port.Unanswered();  // the keying gave up waiting for its reply
  KeyerPortStatus status = port.Status();
  EXPECT_FALSE(status.open);
  EXPECT_EQ(status.text, "cwdaemon at " + daemon.Address() + " does not answer");
  EXPECT_TRUE(port.Out());
}

}  // namespace
}  // namespace olm
