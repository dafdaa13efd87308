/*
 * Switches the current keyer port to the one that serves the device's kind, closing the previous
 * one first.
 */
#include "platform/linux/keyer_ports.h"

namespace olm {

KeyerPort& KeyerPorts::OfKind(KeyerKind kind) {
  switch (kind) {
    case KeyerKind::kCwdaemon:
      return cwdaemon_;
    case KeyerKind::kWinKeyer:
      return winKeyer_;
    case KeyerKind::kRig:
      return rig_;
    default:
      return lines_;
  }
}

KeyerPortStatus KeyerPorts::Open(const KeyerDevice& device, const KeyerSetup& setup) {
  // Before the switch: afterwards Close() reaches only the new port.
  Current().Close();
  KeyerPort& port = OfKind(device.kind);
  // Set even if opening fails, so Status() then answers from the port tried.
  current_ = &port;
  return port.Open(device, setup);
}

void KeyerPorts::WakeOnChange(std::function<void()> wake) {
  cwdaemon_.WakeOnChange(wake);
  winKeyer_.WakeOnChange(wake);
}

}  // namespace olm
