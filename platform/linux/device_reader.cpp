/*
 * Runs one thread that waits on a device and a stop event together. Bytes read go to one callback
 * and a failure to the other, both on that thread. Stop wakes the thread, then joins it.
 */
#include "platform/linux/device_reader.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "platform/linux/signals.h"

namespace olm {

void DeviceReader::Start(int fd, Bytes bytes, Gone gone) {
  Stop();
  stopFd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  thread_ = ThreadWithoutSignals(Run, fd, stopFd_, std::move(bytes), std::move(gone));
}

void DeviceReader::Stop() {
  // A thread that ended by itself after a failure is still joinable, so Stop must still collect it
  // and close the event.
  if (!thread_.joinable()) return;
  std::uint64_t one = 1;
  [[maybe_unused]] auto ignored = write(stopFd_, &one, sizeof one);
  thread_.join();
  close(stopFd_);
  stopFd_ = -1;
}

void DeviceReader::Run(int fd, int stopFd, const Bytes& bytes, const Gone& gone) {
  for (;;) {
    pollfd fds[2] = {{fd, POLLIN, 0}, {stopFd, POLLIN, 0}};
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      gone(std::strerror(errno));
      return;
    }
    // Checked before the device: once stopped, waiting bytes stay unread and gone is not called.
    if (fds[1].revents != 0) return;
    char buffer[256];
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0) {
      bytes(std::string_view(buffer, static_cast<std::size_t>(n)));
      continue;
    }
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
    // A hang-up reads as nothing, or as an error.
    gone(n == 0 ? "the device hung up" : std::strerror(errno));
    return;
  }
}

}  // namespace olm
