// What every keyer that times its own Morse shares: the mailbox its device's
// answers come through, and so whether its text is out, the paddle, a
// break-in, a fault and the status that follows from them.
#pragma once

#include <string>

#include "platform/keyer_mailbox.h"
#include "platform/keyer_port.h"

namespace olm {

class TextKeyerPort : public KeyerPort {
 public:
  bool TakesText() const override { return true; }
  bool Out() const override { return mailbox_.Out(); }
  void Unanswered() override { mailbox_.Lost(Name() + " does not answer"); }
  bool BrokenIn() const override { return mailbox_.BrokenIn(); }
  std::string TakePaddleText() override { return mailbox_.TakePaddle(); }
  void WakeOnChange(std::function<void()> wake) override { mailbox_.WakeOnChange(std::move(wake)); }

 protected:
  // The keyer as the operator is told of it: "the WinKeyer on /dev/ttyUSB0".
  virtual std::string Name() const = 0;
  // An open device keys unless a fault stopped it; a closed one says why.
  KeyerPortStatus StatusOf(bool open, const std::string& text, const char* remedy) const {
    if (!open) return {false, text, remedy};
    if (std::string fault = mailbox_.Fault(); !fault.empty()) return {false, fault, remedy};
    return {true, text, {}};
  }

  mutable KeyerMailbox mailbox_;
};

}  // namespace olm
