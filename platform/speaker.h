// A tone of a given frequency until it is turned off, like the PC speaker.
#pragma once

namespace olm {

class Speaker {
 public:
  virtual ~Speaker() = default;
  virtual void Sound(int hertz) = 0;
  virtual void NoSound() = 0;
};

}  // namespace olm
