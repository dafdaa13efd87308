// The WinKeyer keyer against a stand-in for the device on a pseudo-terminal,
// written from K1EL's host-protocol documents: the host mode opened and
// closed, the settings, the bytes of a message with a speed change in it,
// the abort, the end the device's echo and status tell, the paddle and a
// keyer pulled out.
#include "platform/linux/winkeyer_port.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

#include "tests/support/winkeyer_double.h"

namespace olm {
namespace {

using std::chrono::steady_clock;

struct WinKeyerPortTest : ::testing::Test {
  WinKeyerPortTest() {
    port.WakeOnChange([this] {
      std::lock_guard lock(mutex);
      woken.notify_all();
    });
  }
  ~WinKeyerPortTest() override { port.WakeOnChange({}); }

  KeyerPortStatus Open(int wordsPerMinute = 22, int pttLeadMs = 40) {
    return port.Open({KeyerKind::kWinKeyer, KeyerLines::kSerial, device.Path()},
                     {.wordsPerMinute = wordsPerMinute, .pttLeadMs = pttLeadMs});
  }
  void Hand(std::string_view text, int wordsPerMinute) {
    for (char c : text) port.Text(c, wordsPerMinute);
  }
  // Until `done` holds, woken by what the keyer says.
  template <class Done>
  bool AwaitPort(Done done, std::chrono::seconds within = std::chrono::seconds(10)) {
    std::unique_lock lock(mutex);
    return woken.wait_for(lock, within, done);
  }

  test::WinKeyerDouble device;
  WinKeyerPort port;
  std::mutex mutex;
  std::condition_variable woken;
};

TEST_F(WinKeyerPortTest, OpensTheHostModeWithTheSettingsAndClosesIt) {
  KeyerPortStatus status = Open(30, 120);
  ASSERT_TRUE(status.open) << status.text;
  EXPECT_EQ(status.text, "WinKeyer 3 v31 on " + device.Path());
  EXPECT_TRUE(device.Await("[open]<30>"));
  EXPECT_EQ(device.Weight(), 50);
  EXPECT_EQ(device.LeadMs(), 120);
  EXPECT_EQ(device.TailMs(), 0);
  port.Close();
  EXPECT_TRUE(device.Await("[close]"));
  // The buffer cleared and PTT let go before the host mode closes.
  EXPECT_EQ(device.Transcript(), "[open]<30>|)[close]");
}

TEST_F(WinKeyerPortTest, AMessageWithASpeedChangeIsKeyedAndItsEchoEndsIt) {
  ASSERT_TRUE(Open().open);
  const auto began = steady_clock::now();
  port.Set(LineState::kPtt);
  Hand("TE", 22);
  // A speed key while E goes out: the next character is handed over when
  // its keying is due, with the speed command before it.
  ASSERT_TRUE(device.Await("TE"));
  Hand("ST", 26);
  Hand("\"", 26);  // SN, merged
  port.Set(LineState::kIdle);
  EXPECT_FALSE(port.Out());
  ASSERT_TRUE(AwaitPort([this] { return port.Out(); }));
  // Not before the device could have keyed it: some 30 units of 46 ms after
  // T and E.
  EXPECT_GE(steady_clock::now() - began, std::chrono::milliseconds(1200));
  EXPECT_TRUE(device.Await(")"));
  EXPECT_EQ(device.Transcript(), "[open]<22>(TE<26>ST[SN])");
  EXPECT_TRUE(port.Status().open);
}

TEST_F(WinKeyerPortTest, AnAbortClearsTheBufferAndLetsPttGoAtOnce) {
  ASSERT_TRUE(Open(20).open);
  port.Set(LineState::kPtt);
  Hand("PARIS PARIS", 20);
  ASSERT_TRUE(device.Await("(P"));
  port.Abort();
  EXPECT_TRUE(port.Out());
  ASSERT_TRUE(device.Await("|"));
  EXPECT_TRUE(device.Await(")"));
  const std::string transcript = device.Transcript();
  EXPECT_EQ(transcript.substr(0, 12), "[open]<20>(P");
  EXPECT_EQ(transcript.substr(transcript.size() - 2), "|)") << transcript;
  // The next message is keyed and answered as any.
  Hand("E", 20);
  EXPECT_TRUE(AwaitPort([this] { return port.Out(); }));
}

TEST_F(WinKeyerPortTest, ThePaddlesSendingIsToldAndBreaksIntoTheMessage) {
  ASSERT_TRUE(Open(30).open);
  port.Set(LineState::kPtt);
  Hand("TEST TEST", 30);
  ASSERT_TRUE(device.Await("(T"));
  device.Paddle("QRL");
  ASSERT_TRUE(AwaitPort([this] { return port.BrokenIn(); }));
  EXPECT_TRUE(port.Out());  // the device dropped the rest
  std::string paddle;
  ASSERT_TRUE(AwaitPort([&] {
    paddle += port.TakePaddleText();
    return paddle == "QRL";
  }));
  // Nothing more of the message until the logger lets it go.
  Hand("K", 30);
  port.Abort();
  EXPECT_FALSE(port.BrokenIn());
}

TEST_F(WinKeyerPortTest, AKeyerPulledOutIsToldAndKeysNothingMore) {
  ASSERT_TRUE(Open().open);
  device.Unplug();
  ASSERT_TRUE(AwaitPort([this] { return !port.Status().open; }));
  KeyerPortStatus status = port.Status();
  EXPECT_TRUE(status.text.starts_with("the WinKeyer on " + device.Path() + " is gone: "))
      << status.text;
  EXPECT_NE(status.remedy.find("USB"), std::string::npos);
  port.Text('E', 22);  // nothing written, nothing waited for
  EXPECT_TRUE(port.Out());
}

TEST(WinKeyerPort, NoWinKeyerOnTheDeviceIsTold) {
  WinKeyerPort port;
  KeyerPortStatus missing =
      port.Open({KeyerKind::kWinKeyer, KeyerLines::kSerial, "/dev/ttyUSB-not-plugged-in"}, {});
  EXPECT_FALSE(missing.open);
  EXPECT_EQ(missing.text, "/dev/ttyUSB-not-plugged-in: No such file or directory");
  EXPECT_NE(missing.remedy.find("dialout"), std::string::npos);
}

}  // namespace
}  // namespace olm
