// Keys as a PC keyboard delivers them: a character code, or 0 followed by the
// PC scan code of an extended key (see pc_keys.h).
#pragma once

#include <cstdint>

namespace olm {

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  virtual bool KeyPressed() = 0;
  // Waits for the next code; an extended key gives 0 and, on the next call, its scan code.
  virtual std::uint8_t ReadKey() = 0;
};

}  // namespace olm
