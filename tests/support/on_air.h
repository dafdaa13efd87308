// A scenario of the main loop keying in CW on a recording keyer port: the
// own call DL1ABC, a fresh working log, the port open on serial lines or as
// a keyer of its own; the keys of a run, then time enough for what they send.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/keyed_text.h"
#include "tests/support/scenario.h"

namespace olm::test {

struct OnAir : Scenario {
  explicit OnAir(SendingStyle style = SendingStyle::GOLD,
                 KeyerDevice device = LinesOn(KeyerLines::kSerial, "/dev/ttyS0"));
  ProgramState& state() { return session().state; }
  void SetMessage(int k, std::string text) { session().messages.messages[k] = std::move(text); }
  // The keys, then time enough for what they send.
  Outcome Run(std::string_view keys);
  int Unit(int step) { return session().speeds.unitDelay[step]; }
  // The key line read back, as the operator copies it.
  std::string Keyed() { return KeyedText(keyerPort.Writes(), Unit(14)); }
  std::vector<KeyDown> Downs() { return KeyDowns(keyerPort.Writes()); }
  // The contacts of the working log on the disk, as "call exchange".
  std::vector<std::string> Logged();
  // How often PTT went off after the port opened.
  int PttDrops();
};

}  // namespace olm::test
