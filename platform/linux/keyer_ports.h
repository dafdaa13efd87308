// The program's keyer port on Linux: the one of the kind Devices.txt names
// for the chosen port (the device's own lines, a WinKeyer, a cwdaemon, the
// radio's keyer), opened and answered for by it.
#pragma once

#include <atomic>

#include "platform/keyer_port.h"
#include "platform/linux/cwdaemon_port.h"
#include "platform/linux/device_keyer_port.h"
#include "platform/linux/winkeyer_port.h"
#include "platform/rig_keyer_port.h"

namespace olm {

class KeyerPorts : public KeyerPort {
 public:
  // The radio's keyer goes through `rig`, the radio's connection.
  explicit KeyerPorts(RigControl& rig) : rig_(rig) {}
  KeyerPortStatus Open(const KeyerDevice& device, const KeyerSetup& setup) override;
  void Set(LineState state) override { Current().Set(state); }
  void Close() override { Current().Close(); }
  KeyerPortStatus Status() const override { return Current().Status(); }
  bool TakesText() const override { return Current().TakesText(); }
  void Text(char c, int wordsPerMinute) override { Current().Text(c, wordsPerMinute); }
  void Abort() override { Current().Abort(); }
  bool Out() const override { return Current().Out(); }
  void Unanswered() override { Current().Unanswered(); }
  bool BrokenIn() const override { return Current().BrokenIn(); }
  std::string TakePaddleText() override { return Current().TakePaddleText(); }
  std::string TakeNotice() override { return Current().TakeNotice(); }
  // Every kind's, so that whichever opens wakes the main loop.
  void WakeOnChange(std::function<void()> wake) override;

 private:
  KeyerPort& Current() const { return *current_.load(); }
  KeyerPort& OfKind(KeyerKind kind);

  DeviceKeyerPort lines_;
  CwdaemonPort cwdaemon_;
  WinKeyerPort winKeyer_;
  RigKeyerPort rig_;
  // The keying thread asks while the main thread opens.
  std::atomic<KeyerPort*> current_{&lines_};
};

}  // namespace olm
