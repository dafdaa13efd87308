// The keyer lines on a Linux device: a tty's DTR (key) and RTS (PTT) through
// the modem-control ioctls, or a parallel port's control register through
// ppdev (/dev/parportN).
#pragma once

#include <cstdint>
#include <mutex>
#include <string>

#include "platform/keyer_port.h"

namespace olm {

class DeviceKeyerPort : public KeyerPort {
 public:
  DeviceKeyerPort() = default;
  ~DeviceKeyerPort() override;
  DeviceKeyerPort(const DeviceKeyerPort&) = delete;
  DeviceKeyerPort& operator=(const DeviceKeyerPort&) = delete;

  // The device's own lines; any other kind of keyer is not opened here.
  KeyerPortStatus Open(const KeyerDevice& device, const KeyerSetup& setup) override;
  void Set(LineState state) override;
  void Close() override;
  KeyerPortStatus Status() const override {
    std::lock_guard lock(mutex_);
    return {fd_ >= 0, status_, {}};
  }

 private:
  // The reason text of a failed step, errno's meaning with the device's name.
  std::string Failure(const char* step) const;
  bool Put(std::uint8_t pattern);
  void Release();

  // The keying thread sets the lines while the main thread opens, closes and
  // asks; Open closes first, hence recursive.
  mutable std::recursive_mutex mutex_;
  int fd_ = -1;
  int slot_ = -1;
  KeyerLines lines_ = KeyerLines::kSerial;
  std::string device_;
  std::string status_ = "no keyer port";
  std::uint8_t control_ = 0;  // a parallel port's register as found
  std::uint8_t idle_ = 0;
};

}  // namespace olm
