/*
 * Opens DeviceKeyerPort on things that can't key and checks the reason each one gives, then, on a
 * real serial device, reads DTR and RTS back after each state. The last test raises signals in a
 * child process to see when the keying lines are stopped.
 */
#include "platform/linux/device_keyer_port.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/linux/idle_lines.h"
#include "platform/linux/signals.h"

namespace olm {
namespace {

// A pseudo-terminal: a tty, but one without modem lines.
struct Pty {
  // openpty makes both ends and writes the slave's path into name, which is what the port opens.
  // Without a pair no test could go on, so the process aborts.
  Pty() {
    char name[64] = {};
    if (openpty(&master, &slave, name, nullptr, nullptr) != 0) std::abort();
    path = name;
  }
  ~Pty() {
    close(slave);
    close(master);
  }
  int master = -1, slave = -1;
  std::string path;
};

TEST(DeviceKeyerPort, AMissingDeviceIsNoPortWithItsReason) {
  DeviceKeyerPort port;
  KeyerPortStatus status =
      port.Open(LinesOn(KeyerLines::kSerial, "/dev/ttyUSB-not-plugged-in"), {});
  EXPECT_FALSE(status.open);
  EXPECT_EQ(status.text, "/dev/ttyUSB-not-plugged-in: No such file or directory");
  port.Set(LineState::kKeyDown);  // nothing to write to, and no harm
  EXPECT_FALSE(port.Status().open);
}

TEST(DeviceKeyerPort, APseudoTerminalHasNoModemLinesToKey) {
  Pty pty;
  DeviceKeyerPort port;
  KeyerPortStatus status = port.Open(LinesOn(KeyerLines::kSerial, pty.path), {});
  EXPECT_FALSE(status.open);
  EXPECT_EQ(status.text, pty.path + ": cannot lower DTR and RTS: Inappropriate ioctl for device");
}

// A plain file can be opened, so the failure comes one step later, when the port tries to claim
// it.
TEST(DeviceKeyerPort, AFileThatIsNoParallelPortCannotBeClaimed) {
  std::string path = testing::TempDir() + "olm-not-a-parport";
  std::ofstream(path) << "";
  DeviceKeyerPort port;
  KeyerPortStatus status = port.Open(LinesOn(KeyerLines::kParallel, path), {});
  EXPECT_FALSE(status.open);
  EXPECT_EQ(status.text, path + ": cannot claim the parallel port: Inappropriate ioctl for device");
  std::remove(path.c_str());
}

// On real hardware only: OLM_KEYER_TEST_DEVICE names a serial device (a
// USB-serial adapter will do; nothing need be connected).
TEST(DeviceKeyerPort, DtrAndRtsFollowThePatternsOnARealSerialDevice) {
  const char* device = std::getenv("OLM_KEYER_TEST_DEVICE");
  if (device == nullptr) GTEST_SKIP() << "no OLM_KEYER_TEST_DEVICE";
  DeviceKeyerPort port;
  KeyerPortStatus status = port.Open(LinesOn(KeyerLines::kSerial, device), {});
  ASSERT_TRUE(status.open) << status.text;
  // A second descriptor on the same device reads the lines independently of the port. O_NOCTTY
  // keeps the device from becoming the controlling terminal, and O_NONBLOCK keeps open from
  // waiting for a carrier.
  int fd = open(device, O_RDWR | O_NOCTTY | O_NONBLOCK);
  ASSERT_GE(fd, 0);
  auto lines = [fd] {
    int bits = 0;
    ioctl(fd, TIOCMGET, &bits);
    return bits & (TIOCM_DTR | TIOCM_RTS);
  };
  // The second open raised the lines again; the port's next write rules.
  for (LineState state : {LineState::kIdle, LineState::kPtt, LineState::kKeyDown, LineState::kPtt,
                          LineState::kIdle}) {
    const std::uint8_t pattern = LinePattern(KeyerLines::kSerial, 0, state);
    port.Set(state);
    // Bit 0 of the pattern is DTR and bit 1 is RTS, so a pattern of 3 expects both raised.
    EXPECT_EQ(lines(), ((pattern & 1) ? TIOCM_DTR : 0) | ((pattern & 2) ? TIOCM_RTS : 0))
        << int(pattern);
  }
  port.Set(LineState::kKeyDown);
  port.Close();
  // Close must drop both lines from key down. The test's own descriptor is still open, so they can
  // be read afterwards.
  EXPECT_EQ(lines(), 0);
  close(fd);
}

// EXPECT_EXIT runs the block in a child, which the signals can't carry over into the other tests.
// raise returns after the handler has run, so the flag can be read at once. Exit code 1 means a
// window change stopped the lines, 2 that SIGTERM didn't.
TEST(DeviceKeyerPortDeathTest, ATerminationSignalLetsTheLinesGoAtOnce) {
  EXPECT_EXIT(
      {
        SignalPipe signals;
        raise(SIGWINCH);
        if (KeyerLinesStopped()) _exit(1);
        raise(SIGTERM);
        _exit(KeyerLinesStopped() ? 0 : 2);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace olm
