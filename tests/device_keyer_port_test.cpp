#include "platform/linux/device_keyer_port.h"

#include <gtest/gtest.h>
#include <pty.h>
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
  KeyerPortStatus status = port.Open(KeyerLines::kSerial, "/dev/ttyUSB-not-plugged-in");
  EXPECT_FALSE(status.open);
  EXPECT_EQ(status.text, "/dev/ttyUSB-not-plugged-in: No such file or directory");
  port.Write(3);  // nothing to write to, and no harm
  EXPECT_FALSE(port.Status().open);
  EXPECT_EQ(port.ReadControl(), 0);
}

TEST(DeviceKeyerPort, APseudoTerminalHasNoModemLinesToKey) {
  Pty pty;
  DeviceKeyerPort port;
  KeyerPortStatus status = port.Open(KeyerLines::kSerial, pty.path);
  EXPECT_FALSE(status.open);
  EXPECT_EQ(status.text, pty.path + ": cannot lower DTR and RTS: Inappropriate ioctl for device");
}

TEST(DeviceKeyerPort, AFileThatIsNoParallelPortCannotBeClaimed) {
  std::string path = testing::TempDir() + "olm-not-a-parport";
  std::ofstream(path) << "";
  DeviceKeyerPort port;
  KeyerPortStatus status = port.Open(KeyerLines::kParallel, path);
  EXPECT_FALSE(status.open);
  EXPECT_EQ(status.text, path + ": cannot claim the parallel port: Inappropriate ioctl for device");
  std::remove(path.c_str());
}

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
