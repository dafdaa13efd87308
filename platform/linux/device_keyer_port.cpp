/*
 * Opens a serial or parallel port, keeps its keyer lines idle until asked otherwise, and switches
 * them on request. Open readies the device on a local descriptor and stores it in fd_ only once
 * each needed step has worked, so fd_ below zero means closed, and Set and Close then do nothing.
 * Set turns a state into a bit pattern that Put sends, while Close sends the idle pattern before
 * Release gives the device up. They share one lock.
 */
#include "platform/linux/device_keyer_port.h"

#include <fcntl.h>
#include <linux/ppdev.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/linux/idle_lines.h"

namespace olm {

namespace {

constexpr int kSerialLines = TIOCM_DTR | TIOCM_RTS;

int SerialBits(std::uint8_t pattern) {
  // Bit 0 stands for DTR and bit 1 for RTS: pattern 2 gives RTS alone, 3 gives both, and higher
  // bits are ignored.
  return ((pattern & 1) != 0 ? TIOCM_DTR : 0) | ((pattern & 2) != 0 ? TIOCM_RTS : 0);
}

}  // namespace

DeviceKeyerPort::~DeviceKeyerPort() {
  Close();
}

std::string DeviceKeyerPort::Failure(const char* step) const {
  std::string text = device_ + ": ";
  if (step != nullptr) text += std::string(step) + ": ";
  return text + std::strerror(errno);
}

KeyerPortStatus DeviceKeyerPort::Open(const KeyerDevice& device, const KeyerSetup&) {
  std::lock_guard lock(mutex_);
  Close();
  const KeyerLines lines = device.lines;
  // Assigned only after Close, which still needs the previous lines_ and idle_ to quiet and
  // release the old device.
  lines_ = lines;
  device_ = device.device;
  control_ = 0;
  // Never the controlling terminal, never blocking on carrier detect.
  int fd = open(device_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    status_ = Failure(nullptr);
    return Status();
  }
  const char* failed = nullptr;
  if (lines == KeyerLines::kSerial) {
    // Opening a tty raises DTR and RTS, which would key the transmitter.
    int bits = kSerialLines;
    if (ioctl(fd, TIOCMBIC, &bits) != 0) {
      failed = "cannot lower DTR and RTS";
    } else {
      // Should the program be killed outright, the last close drops the lines.
      termios modes{};
      if (tcgetattr(fd, &modes) == 0 && (modes.c_cflag & HUPCL) == 0) {
        modes.c_cflag |= HUPCL;
        tcsetattr(fd, TCSANOW, &modes);
      }
    }
  } else if (ioctl(fd, PPCLAIM) != 0) {
    failed = "cannot claim the parallel port";
  } else if (ioctl(fd, PPRCONTROL, &control_) != 0) {
    failed = "cannot read the control register";
    ioctl(fd, PPRELEASE);
  } else {
    unsigned char idle = LinePattern(lines, control_, LineState::kIdle);
    if (ioctl(fd, PPWCONTROL, &idle) != 0) {
      failed = "cannot set the lines";
      ioctl(fd, PPRELEASE);
    }
  }
  if (failed != nullptr) {
    status_ = Failure(failed);
    close(fd);
    return Status();
  }
  fd_ = fd;
  idle_ = LinePattern(lines, control_, LineState::kIdle);
  slot_ = RegisterKeyerLines(fd_, lines_, idle_);
  status_ = device_;
  return Status();
}

bool DeviceKeyerPort::Put(std::uint8_t pattern) {
  if (lines_ == KeyerLines::kParallel) {
    unsigned char value = pattern;
    return ioctl(fd_, PPWCONTROL, &value) == 0;
  }
  // Lowered before raised, so that a change never passes through a key-down.
  int lower = kSerialLines & ~SerialBits(pattern);
  int raise = SerialBits(pattern);
  // Pattern 1 clears RTS, then raises DTR; pattern 3 has nothing to lower, so the first call is
  // skipped.
  return (lower == 0 || ioctl(fd_, TIOCMBIC, &lower) == 0) &&
         (raise == 0 || ioctl(fd_, TIOCMBIS, &raise) == 0);
}

void DeviceKeyerPort::Set(LineState state) {
  std::lock_guard lock(mutex_);
  if (fd_ < 0) return;
  // After a termination signal only the idle pattern goes out.
  std::uint8_t pattern = KeyerLinesStopped() ? idle_ : LinePattern(lines_, control_, state);
  if (Put(pattern)) return;
  // The text is built before Release, whose system calls may change errno. Close is not used here,
  // as it would write to the failing port again and replace the reason.
  std::string why = Failure("cannot set the lines");
  Release();
  status_ = why;
}

void DeviceKeyerPort::Close() {
  std::lock_guard lock(mutex_);
  if (fd_ < 0) return;
  Put(idle_);
  Release();
  status_ = "no keyer port";
}

void DeviceKeyerPort::Release() {
  // Unregistered while the descriptor is still open, since its number may be reused after close.
  UnregisterKeyerLines(slot_);
  slot_ = -1;
  if (lines_ == KeyerLines::kParallel) ioctl(fd_, PPRELEASE);
  close(fd_);
  fd_ = -1;
}

}  // namespace olm
