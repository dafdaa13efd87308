// A tone of a given frequency until it is turned off, like the PC speaker.
#pragma once

#include <string>

namespace olm {

class Speaker {
 public:
  virtual ~Speaker() = default;
  virtual void Sound(int hertz) = 0;
  virtual void NoSound() = 0;
  // Why nothing can be heard; empty while the tones are played.
  virtual std::string Trouble() const { return {}; }
};

}  // namespace olm
