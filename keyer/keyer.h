// The keying of one message, or of the keyboard sender while it runs: the
// engine on the platform's clock, speaker and keyer port, with the line
// patterns and unit lengths of the state, and the keys handled between units.
#pragma once

#include <cstdint>
#include <functional>

#include "base/entry_cycle.h"
#include "base/reaction.h"
#include "base/session.h"
#include "console/pc_keys.h"
#include "keyer/morse_sender.h"

namespace olm {

class Keyer {
 public:
  // The time origin of the message is now; the keys handled between units
  // work on the entry of `cycle`.
  Keyer(Session& session, EntryCycle& cycle);
  Keyer(const Keyer&) = delete;
  Keyer& operator=(const Keyer&) = delete;

  // The speed step the next unit is keyed at. A speed key pressed while
  // sending moves it to the new speedStep.
  std::uint8_t current;

  // PTT on (key up) or off.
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
  Session& session_;
  Reaction keyed_ = Reaction::NONE;  // by the keys handled since the last character
  MorseSender sender_;
};

// One character of the entry's station on `sender`, at the unit `unitMs`
// gives before every unit and sounded while `sound` says so: the clock ticks
// after its elements. `keyed` gathers what the keys handled between units
// changed; once the character is out it is applied and emptied, so a redraw
// never stretches an element.
void KeyEntryCharacter(Session& session, MorseSender& sender, int code,
                       std::function<std::uint16_t()> unitMs, std::function<bool()> sound,
                       bool pollKeys, Reaction& keyed);

// Reads one waiting key and acts on it while a message is on the air: it
// edits the entry, queues a command, closes the contact, stops or changes
// speed, and says which.
Reaction HandleKeyWhileSending(Session& session, EntryCycle& cycle);
// The same for a key already read.
Reaction ActOnKeyWhileSending(Session& session, EntryCycle& cycle, key::PcKey k);

}  // namespace olm
