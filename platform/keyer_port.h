// The transmitter's key and PTT lines on a serial port (DTR, RTS) or a
// parallel port's control register. The keyer asks for a line state; the
// port alone knows the bits that carry it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace olm {

enum class KeyerLines : std::uint8_t { kSerial, kParallel };

// What the keyer puts on the lines.
enum class LineState : std::uint8_t {
  kIdle,     // PTT off, key up
  kPtt,      // PTT on, key up
  kKeyDown,  // PTT on, key down
};

// The one place of the bit layout. Serial: bit 0 DTR keys, bit 1 RTS is PTT.
// Parallel: the control register as read at opening with its low four bits
// replaced, so that SELECT IN (pin 17) is the key and INIT (pin 16) the PTT,
// with STROBE (pin 1) low while PTT is on.
constexpr std::uint8_t LinePattern(KeyerLines lines, std::uint8_t controlRead, LineState state) {
  constexpr std::array<std::uint8_t, 3> kSerialBits = {0, 2, 3};
  constexpr std::array<std::uint8_t, 3> kParallelBits = {8, 13, 5};
  const auto i = static_cast<std::size_t>(state);
  if (lines == KeyerLines::kSerial) return kSerialBits[i];
  return static_cast<std::uint8_t>((controlRead & 0xF0) + kParallelBits[i]);
}

struct KeyerPortStatus {
  bool open = false;
  std::string text;  // the device opened, or why it could not be
};

class KeyerPort {
 public:
  virtual ~KeyerPort() = default;
  // Opens the device that carries the lines, closing one open before, and
  // puts the lines idle at once. A port that did not open acts as none:
  // nothing is written, and sending still times and sounds the characters.
  virtual KeyerPortStatus Open(KeyerLines lines, std::string_view device) = 0;
  // A device that fails to take a state is closed: from then on the port acts
  // as none and Status says why.
  virtual void Set(LineState state) = 0;
  // Puts the lines idle and lets the device go.
  virtual void Close() = 0;
  // Whether the lines are driven now: the device, or why not.
  virtual KeyerPortStatus Status() const = 0;
};

}  // namespace olm
