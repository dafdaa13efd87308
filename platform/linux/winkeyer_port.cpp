#include "platform/linux/winkeyer_port.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "platform/linux/idle_lines.h"

namespace olm {

namespace {

// The host-mode commands used (K1EL's WK2 and WK3 documents).
constexpr char kAdmin = 0x00, kHostOpen = 0x02, kHostClose = 0x03, kEchoTest = 0x04;
constexpr char kSpeed = 0x02, kWeighting = 0x03, kPttLeadTail = 0x04, kClearBuffer = 0x0A,
               kMode = 0x0E, kNop = 0x13, kRequestStatus = 0x15, kBufferedPtt = 0x18, kMerge = 0x1B;
// Its echo of what it keys and of the paddle, iambic B.
constexpr char kModeEchoes = 0x44;
constexpr int kStatusTag = 0xC0, kPotTag = 0x80, kBusy = 0x04, kBreakIn = 0x02;
constexpr int kAnswerWithinMs = 1000;
// A "not busy" sent before the keyer had the text handed last reaches the
// logger within two bytes' time at 1200 baud, and some for a USB adapter.
constexpr std::int64_t kStaleStatusUs = 50'000;
// Two no-ops first, so that a command cut by a signal takes them as its
// values; then the buffer cleared and PTT off.
constexpr char kIdleBytes[] = {kNop, kNop, kClearBuffer, kBufferedPtt, 0};
constexpr const char* kRemedy =
    "Check the WinKeyer's USB cable, Devices.txt and the dialout group.";

std::int64_t NowUs() {
  return std::chrono::duration_cast<std::chrono::microseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::string Bytes(std::initializer_list<int> bytes) {
  std::string text;
  for (int b : bytes) text += static_cast<char>(b);
  return text;
}

// 1200 baud, 8 bits, no parity, 2 stop bits, raw.
bool SetLine(int fd) {
  termios modes{};
  if (tcgetattr(fd, &modes) != 0) return false;
  cfmakeraw(&modes);
  cfsetispeed(&modes, B1200);
  cfsetospeed(&modes, B1200);
  modes.c_cflag |= CLOCAL | CREAD | CSTOPB;
  modes.c_cflag &= ~static_cast<tcflag_t>(CRTSCTS);
  modes.c_cc[VMIN] = 0;
  modes.c_cc[VTIME] = 0;
  if (tcsetattr(fd, TCSANOW, &modes) != 0) return false;
  tcflush(fd, TCIOFLUSH);
  return true;
}

}  // namespace

WinKeyerPort::~WinKeyerPort() {
  Close();
}

int WinKeyerPort::ReadByte(int withinMs) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(withinMs);
  for (;;) {
    unsigned char byte = 0;
    if (read(fd_, &byte, 1) == 1) return byte;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                          until - std::chrono::steady_clock::now())
                          .count();
    if (left <= 0) return -1;
    pollfd fd{fd_, POLLIN, 0};
    if (poll(&fd, 1, static_cast<int>(left)) < 0 && errno != EINTR) return -1;
  }
}

std::string WinKeyerPort::HostOpen(const KeyerSetup& setup) {
  if (!SetLine(fd_)) return device_ + ": " + std::strerror(errno);
  // A keyer left in host mode by another program still answers the echo.
  Write(Bytes({kNop, kNop, kAdmin, kEchoTest, 0x55}));
  int echo = -1;
  do {
    echo = ReadByte(kAnswerWithinMs);
  } while (echo >= 0 && echo != 0x55);
  if (echo != 0x55) return "no WinKeyer answers on " + device_;
  Write(Bytes({kAdmin, kHostOpen}));
  // Its revision; a status byte or the speed pot's may come before it.
  int revision = -1;
  do {
    revision = ReadByte(kAnswerWithinMs);
  } while (revision >= kPotTag);
  if (revision < 0) return "the WinKeyer on " + device_ + " does not open its host mode";
  wordsPerMinute_ = std::clamp(setup.wordsPerMinute, 5, 99);
  // Its own PTT lead is for the paddle; the messages' is the logger's.
  const int lead = std::clamp(setup.pttLeadMs / 10, 0, 250);
  Write(Bytes({kMode, kModeEchoes, kSpeed, wordsPerMinute_, kWeighting, 50, kPttLeadTail, lead, 0,
               kRequestStatus}));
  status_ = "WinKeyer " + std::to_string(revision / 10) + " v" + std::to_string(revision) + " on " +
            device_;
  return {};
}

KeyerPortStatus WinKeyerPort::Open(const KeyerDevice& device, const KeyerSetup& setup) {
  Close();
  std::lock_guard lock(mutex_);
  device_ = device.device;
  mailbox_.Reset();
  ptt_ = breakIn_ = false;
  fd_ = open(device_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd_ < 0) {
    status_ = device_ + ": " + std::strerror(errno);
    return {false, status_, kRemedy};
  }
  if (std::string why = HostOpen(setup); !why.empty()) {
    status_ = why;
    close(fd_);
    fd_ = -1;
    return {false, status_, kRemedy};
  }
  slot_ = RegisterKeyerBytes(fd_, std::string_view(kIdleBytes, sizeof kIdleBytes));
  reader_.Start(
      fd_, [this](std::string_view bytes) { Heard(bytes); },
      [this](const std::string& why) { mailbox_.Lost(Name() + " is gone: " + why); });
  return {true, status_, {}};
}

void WinKeyerPort::Heard(std::string_view bytes) {
  for (char c : bytes) {
    const int b = static_cast<unsigned char>(c);
    if ((b & kStatusTag) == kStatusTag) {
      const bool breakIn = (b & kBreakIn) != 0;
      if (breakIn && !breakIn_) mailbox_.BreakIn();
      breakIn_ = breakIn;
      if ((b & kBusy) != 0) {
        busySinceHanded_ = true;
      } else if (busySinceHanded_ || NowUs() - handedUs_ > kStaleStatusUs) {
        mailbox_.KeyedAll();
      }
    } else if ((b & kStatusTag) == kPotTag) {
      // The speed pot: the logger's speed keys set the speed.
    } else if (breakIn_) {
      mailbox_.Paddle(c);
    } else {
      mailbox_.KeyedOne();
    }
  }
}

void WinKeyerPort::Write(std::string_view bytes) {
  if (fd_ < 0 || !mailbox_.Fault().empty()) return;
  while (!bytes.empty()) {
    ssize_t n = write(fd_, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) {
      // A full output queue drains at 1200 baud: a few bytes' time.
      pollfd fd{fd_, POLLOUT, 0};
      if (poll(&fd, 1, kAnswerWithinMs) > 0) continue;
    }
    mailbox_.Lost(Name() + " is gone: " + std::strerror(n < 0 ? errno : EIO));
    return;
  }
}

void WinKeyerPort::Set(LineState state) {
  std::lock_guard lock(mutex_);
  const bool on = state != LineState::kIdle && !KeyerLinesStopped();
  if (on == ptt_) return;
  ptt_ = on;
  // Buffered: PTT drops once what was handed before is keyed.
  Write(Bytes({kBufferedPtt, on ? 1 : 0}));
}

void WinKeyerPort::Text(char c, int wordsPerMinute) {
  std::lock_guard lock(mutex_);
  if (fd_ < 0 || KeyerLinesStopped() || mailbox_.BrokenIn() || !mailbox_.Fault().empty()) return;
  wordsPerMinute = std::clamp(wordsPerMinute, 5, 99);
  if (wordsPerMinute != wordsPerMinute_) {
    wordsPerMinute_ = wordsPerMinute;
    Write(Bytes({kSpeed, wordsPerMinute}));
  }
  mailbox_.Handed();
  busySinceHanded_ = false;
  handedUs_ = NowUs();
  // SN, the table's sign for the double quote, is two letters merged.
  Write(c == '"' || c == '\'' ? Bytes({kMerge, 'S', 'N'}) : std::string(1, c));
}

void WinKeyerPort::Abort() {
  std::lock_guard lock(mutex_);
  Write(Bytes({kClearBuffer, kBufferedPtt, 0}));
  ptt_ = false;
  mailbox_.Dropped();
}

std::string WinKeyerPort::Name() const {
  return "the WinKeyer on " + device_;
}

KeyerPortStatus WinKeyerPort::Status() const {
  std::lock_guard lock(mutex_);
  return StatusOf(fd_ >= 0, status_, kRemedy);
}

void WinKeyerPort::Close() {
  reader_.Stop();
  std::lock_guard lock(mutex_);
  if (fd_ < 0) return;
  // Back to its own keying, as it is when the logger is not there.
  Write(Bytes({kClearBuffer, kBufferedPtt, 0, kAdmin, kHostClose}));
  if (mailbox_.Fault().empty()) tcdrain(fd_);
  Release();
  status_ = "no keyer port";
}

void WinKeyerPort::Release() {
  UnregisterKeyerLines(slot_);
  slot_ = -1;
  close(fd_);
  fd_ = -1;
}

}  // namespace olm
