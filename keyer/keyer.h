// The keying of one message, or of the keyboard sender while it runs: the
// engine on the platform's clock, speaker and keyer port, with the line
// patterns and unit lengths of the state, and the keys handled between units.
#pragma once

#include <cstdint>
#include <functional>

#include "base/entry_cycle.h"
#include "base/logger.h"
#include "keyer/morse_sender.h"
#include "platform/pc_keys.h"

namespace olm {

class Keyer {
 public:
  // The time origin of the message is now; the keys handled between units
  // work on the entry of `cycle`.
  Keyer(Logger& lg, EntryCycle& cycle);
  Keyer(const Keyer&) = delete;
  Keyer& operator=(const Keyer&) = delete;

  // The speed step the next unit is keyed at. A speed key pressed while
  // sending moves it to the new speedStep.
  std::uint8_t current;

  // PTT on (key up) or off: the portPttBits or portIdleBits pattern.
  void Ptt(bool on) { sender_.Ptt(on); }
  // Waits on the message's schedule without looking at the keys.
  void Wait(int milliseconds) { sender_.Wait(milliseconds, false); }
  // One character at `current`; codes outside the Morse table give nothing, a
  // code without a pattern the character gap. With pollKeys, a waiting key is
  // handled after each unit.
  void SendCharacter(int code, bool pollKeys);
  // The keyboard sender's character at speedStep: no key polling, no clock.
  void SendCharacterUnpolled(int code);

 private:
  Logger& lg_;
  MorseSender sender_;
};

// One character of the entry's station on `sender`, at the unit `unitMs`
// gives before every unit and sounded while `sound` says so: the clock ticks
// after its elements, and the panes that follow the call are redrawn once it
// is out when the call was edited meanwhile.
void KeyEntryCharacter(Logger& lg, MorseSender& sender, int code,
                       std::function<std::uint16_t()> unitMs, std::function<bool()> sound,
                       bool pollKeys);

// Reads one waiting key and acts on it while a message is on the air: it
// edits the entry, queues a command, closes the contact, stops or changes
// speed. True when it changed the speed.
bool HandleKeyWhileSending(Logger& lg, EntryCycle& cycle);
// The same for a key already read.
bool ActOnKeyWhileSending(Logger& lg, EntryCycle& cycle, key::PcKey k);

}  // namespace olm
