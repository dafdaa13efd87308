// The transmitter's key and PTT lines: the output pattern the keyer computes,
// put on the lines of a serial port (bit 0 DTR = key, bit 1 RTS = PTT) or
// written to a parallel port's control register.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace olm {

enum class KeyerLines : std::uint8_t { kSerial, kParallel };

struct KeyerPortStatus {
  bool open = false;
  std::string text;  // the device opened, or why it could not be
};

class KeyerPort {
 public:
  virtual ~KeyerPort() = default;
  // Opens the device that carries the lines, closing one open before. Serial
  // lines are lowered at once; a parallel port's register stays as found until
  // the first write. A port that did not open acts as none: nothing is
  // written, and sending still times and sounds the characters.
  virtual KeyerPortStatus Open(KeyerLines lines, std::string_view device) = 0;
  // The parallel port's control register as it was read once when the port
  // opened; 0 for a serial port or none.
  virtual std::uint8_t ReadControl() = 0;
  // The pattern every way out leaves on the lines; until set, both serial
  // lines low, or the parallel register as it was found.
  virtual void SetIdlePattern(std::uint8_t pattern) = 0;
  // A device that fails to take a pattern is closed: from then on the port
  // acts as none and Status says why.
  virtual void Write(std::uint8_t pattern) = 0;
  // Puts the idle pattern on the lines and lets the device go.
  virtual void Close() = 0;
  // Whether the lines are driven now: the device, or why not.
  virtual KeyerPortStatus Status() const = 0;
};

}  // namespace olm
