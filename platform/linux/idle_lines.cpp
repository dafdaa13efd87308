#include "platform/linux/idle_lines.h"

#include <linux/ppdev.h>
#include <sys/ioctl.h>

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
};
static_assert(std::atomic<int>::is_always_lock_free);

constexpr int kSlots = 4;
Slot slots[kSlots];
std::atomic<int> stopped{0};

void Idle(const Slot& slot) {
  int fd = slot.fd.load();
  if (fd < 0) return;
  if (slot.lines.load() == static_cast<int>(KeyerLines::kSerial)) {
    int bits = TIOCM_DTR | TIOCM_RTS;
    ioctl(fd, TIOCMBIC, &bits);
  } else {
    auto pattern = static_cast<unsigned char>(slot.idle.load());
    ioctl(fd, PPWCONTROL, &pattern);
  }
}

}  // namespace

int RegisterKeyerLines(int fd, KeyerLines lines, std::uint8_t idlePattern) {
  for (int i = 0; i < kSlots; ++i) {
    int expected = -1;
    Slot& slot = slots[i];
    // Claimed with an fd of -2 until lines and idle are set.
    if (!slot.fd.compare_exchange_strong(expected, -2)) continue;
    slot.lines = static_cast<int>(lines);
    slot.idle = idlePattern;
    slot.fd = fd;
    return i;
  }
  return -1;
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
