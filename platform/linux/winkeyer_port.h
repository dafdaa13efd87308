// A K1EL WinKeyer 2 or 3 that keys the radio, in host mode on its serial
// device (1200 baud, 8 bits, 2 stop bits): opened with an echo test and the
// host open, which gives its version; set to the speed, the weight and the
// PTT lead of the settings, with its echo of each character keyed and of the
// paddle's; each character handed over goes to its buffer after a speed
// command where the speed changed. What it says back (a status byte on every
// change of its state, the echo once a character is keyed) tells the logger
// when its text is out, what the paddle sent and when the paddle broke in.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/linux/device_reader.h"
#include "platform/text_keyer_port.h"

namespace olm {

class WinKeyerPort : public TextKeyerPort {
 public:
  WinKeyerPort() = default;
  ~WinKeyerPort() override;
  WinKeyerPort(const WinKeyerPort&) = delete;
  WinKeyerPort& operator=(const WinKeyerPort&) = delete;

  KeyerPortStatus Open(const KeyerDevice& device, const KeyerSetup& setup) override;
  void Set(LineState state) override;
  void Close() override;
  KeyerPortStatus Status() const override;
  void Text(char c, int wordsPerMinute) override;
  void Abort() override;

 private:
  std::string Name() const override;
  // The host mode opened: empty, or why not.
  std::string HostOpen(const KeyerSetup& setup);
  // The next byte within `withinMs`, before the reading thread runs.
  int ReadByte(int withinMs);
  // Under mutex_; a keyer that does not take them is lost.
  void Write(std::string_view bytes);
  // On the reading thread.
  void Heard(std::string_view bytes);
  void Release();

  mutable std::mutex mutex_;  // the keying thread hands text, the main thread aborts
  int fd_ = -1;
  int slot_ = -1;
  std::string device_;
  std::string status_ = "no keyer port";
  int wordsPerMinute_ = 0;  // the keyer's speed as last set
  bool ptt_ = false;
  // Whether a "not busy" status speaks of the text handed last: the keyer has
  // been busy since, or the status came later than one sent before it had it.
  std::atomic<std::int64_t> handedUs_{0};
  std::atomic<bool> busySinceHanded_{false};
  bool breakIn_ = false;  // as the last status said; the reading thread's
  DeviceReader reader_;
};

}  // namespace olm
