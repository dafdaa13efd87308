#include "platform/linux/idle_lines.h"

#include <linux/ppdev.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>

#include <atomic>
#include <cerrno>

namespace olm {

namespace {

// A signal handler can only reach the open devices through statics. Lock-free
// atomics are safe to read there.
struct Slot {
  std::atomic<int> fd{-1};
  std::atomic<int> lines{0};
  std::atomic<int> idle{0};
  // A keyer of its own: the bytes that stop it, set before fd.
  std::atomic<int> byteCount{0};
  char bytes[8] = {};
};
static_assert(std::atomic<int>::is_always_lock_free);

constexpr int kSlots = 4;
Slot slots[kSlots];
std::atomic<int> stopped{0};

void Idle(const Slot& slot) {
  int fd = slot.fd.load();
  if (fd < 0) return;
  if (int count = slot.byteCount.load(); count > 0) {
    [[maybe_unused]] auto ignored = write(fd, slot.bytes, static_cast<std::size_t>(count));
  } else if (slot.lines.load() == static_cast<int>(KeyerLines::kSerial)) {
    int bits = TIOCM_DTR | TIOCM_RTS;
    ioctl(fd, TIOCMBIC, &bits);
  } else {
    auto pattern = static_cast<unsigned char>(slot.idle.load());
    ioctl(fd, PPWCONTROL, &pattern);
  }
}

}  // namespace

namespace {

int Register(int fd, KeyerLines lines, std::uint8_t idlePattern, std::string_view idleBytes) {
  for (int i = 0; i < kSlots; ++i) {
    int expected = -1;
    Slot& slot = slots[i];
    // Claimed with an fd of -2 until the rest is set.
    if (!slot.fd.compare_exchange_strong(expected, -2)) continue;
    slot.lines = static_cast<int>(lines);
    slot.idle = idlePattern;
    const std::size_t count = std::min(idleBytes.size(), sizeof slot.bytes);
    std::copy_n(idleBytes.data(), count, slot.bytes);
    slot.byteCount = static_cast<int>(count);
    slot.fd = fd;
    return i;
  }
  return -1;
}

}  // namespace

int RegisterKeyerLines(int fd, KeyerLines lines, std::uint8_t idlePattern) {
  return Register(fd, lines, idlePattern, {});
}

int RegisterKeyerBytes(int fd, std::string_view idleBytes) {
  return Register(fd, KeyerLines::kSerial, 0, idleBytes);
}

void UnregisterKeyerLines(int slot) {
  if (slot >= 0 && slot < kSlots) slots[slot].fd = -1;
}

void IdleKeyerLines() {
  int saved = errno;
  for (const Slot& slot : slots) Idle(slot);
  errno = saved;
}

void StopKeyerLines() {
  stopped = 1;
  IdleKeyerLines();
}

bool KeyerLinesStopped() {
  return stopped.load() != 0;
}

}  // namespace olm
