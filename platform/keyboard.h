// Keys as a PC keyboard delivers them: a character code, or 0 followed by the
// PC scan code of an extended key (see pc_keys.h).
#pragma once

#include <cstdint>

#include "console/pc_keys.h"

namespace olm {

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  virtual bool KeyPressed() = 0;
  // Waits until a key is available, the monotonic clock (Clock::MonotonicMs)
  // reaches the deadline or Wake is called; true when a key is available. A
  // caller that must act at a time passes that time.
  virtual bool WaitForKey(std::int64_t deadlineMonotonicMs) = 0;
  // Ends the current or the next WaitForKey early; safe from any thread. The
  // radio's thread calls it when a new reading waits.
  virtual void Wake() = 0;
  // Waits for the next code; an extended key gives 0 and, on the next call, its scan code.
  virtual std::uint8_t ReadKey() = 0;
};

// The next key whole: an extended key's 0 and its scan code are read together.
inline key::PcKey ReadPcKey(Keyboard& keyboard) {
  std::uint8_t code = keyboard.ReadKey();
  if (code != 0) return {false, code};
  return {true, keyboard.ReadKey()};
}

}  // namespace olm
