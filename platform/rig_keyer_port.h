// The radio of the RIG line keys itself: each character handed over goes to
// the radio's own keyer through the radio's connection (Hamlib's or
// rigctld's send_morse), after its key speed where the speed changed; Esc
// asks for its stop. The radio's answer to each character tells the logger
// how far it is. A radio or a Hamlib that cannot set the speed or stop the
// keyer is told once, and the keying goes on.
#pragma once

#include <string>

#include "platform/rig_control.h"
#include "platform/text_keyer_port.h"

namespace olm {

class RigKeyerPort : public TextKeyerPort {
 public:
  explicit RigKeyerPort(RigControl& rig) : rig_(rig) {}

  // `device.device` is what the RIG line names; empty when none is read.
  KeyerPortStatus Open(const KeyerDevice& device, const KeyerSetup& setup) override;
  // The radio's own keyer switches PTT; a message's start sets its speed
  // again, as the operator may have turned its knob.
  void Set(LineState state) override;
  void Close() override;
  KeyerPortStatus Status() const override;
  void Text(char c, int wordsPerMinute) override;
  void Abort() override;
  bool Out() const override;
  std::string TakeNotice() override;

 private:
  std::string Name() const override { return "the radio's keyer"; }
  // What the radio's thread did, into the mailbox.
  void Follow() const;

  RigControl& rig_;
  bool open_ = false;
  std::string status_ = "no keyer port";
  int wordsPerMinute_ = 0;
  bool gap_ = false;    // a word gap goes out before the next character
  bool onAir_ = false;  // between a message's PTT on and off
  mutable std::string notice_;
  mutable bool speedTold_ = false, stopTold_ = false;
};

}  // namespace olm
