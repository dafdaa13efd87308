// A thread that reads what a keyer of its own says (a tty's bytes, a UDP
// socket's datagrams) as it comes, and says when the device is gone; stopped
// by an eventfd, so that nothing waits on a timer.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <thread>

namespace olm {

class DeviceReader {
 public:
  using Bytes = std::function<void(std::string_view)>;
  using Gone = std::function<void(const std::string& why)>;

  DeviceReader() = default;
  ~DeviceReader() { Stop(); }
  DeviceReader(const DeviceReader&) = delete;
  DeviceReader& operator=(const DeviceReader&) = delete;

  // Reads `fd` (non-blocking) on a thread of its own until Stop; `gone` is
  // called once, with the system's reason, when the device fails, and the
  // reading ends.
  void Start(int fd, Bytes bytes, Gone gone);
  // Before the fd is closed.
  void Stop();

 private:
  static void Run(int fd, int stopFd, const Bytes& bytes, const Gone& gone);

  int stopFd_ = -1;
  std::thread thread_;
};

}  // namespace olm
