// What keys the transmitter: the key and PTT lines of a serial port (DTR,
// RTS) or of a parallel port's control register, or a keyer that times its
// own Morse from the text it is handed (a WinKeyer, a cwdaemon, the radio's
// own keyer). The keyer asks for a line state, and hands such a keyer each
// character as it is due; the port alone knows the bits and the bytes.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace olm {

enum class KeyerLines : std::uint8_t { kSerial, kParallel };

// Who keys through a port.
enum class KeyerKind : std::uint8_t {
  kLines,     // the port's own lines
  kWinKeyer,  // a K1EL WinKeyer 2 or 3 in host mode, on a serial device
  kCwdaemon,  // a cwdaemon, over UDP
  kRig,       // the radio of the RIG line, through its CAT keyer
};

// A port as Devices.txt names it.
struct KeyerDevice {
  KeyerKind kind = KeyerKind::kLines;
  KeyerLines lines = KeyerLines::kSerial;
  std::string device;  // a device's path, or host:port; empty for the radio
  bool operator==(const KeyerDevice&) const = default;
};

inline KeyerDevice LinesOn(KeyerLines lines, std::string device) {
  return {KeyerKind::kLines, lines, std::move(device)};
}

// What a keyer of its own is set to at the open, from the keyer's settings.
struct KeyerSetup {
  int wordsPerMinute = 22;
  int pttLeadMs = 40;  // from PTT on to the first element
};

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
  std::string text;    // what keys (the device, the keyer and its version), or why nothing does
  std::string remedy;  // while not open: what the operator can do about it
};

class KeyerPort {
 public:
  virtual ~KeyerPort() = default;
  // Opens the device that keys, closing one open before, and puts the lines
  // idle at once. A port that did not open acts as none: nothing is written,
  // and sending still times and sounds the characters.
  virtual KeyerPortStatus Open(const KeyerDevice& device, const KeyerSetup& setup) = 0;
  // The lines: a keyer of its own takes PTT from them (where it switches
  // PTT) and keys the characters it is handed, not the key line. A device
  // that fails is closed: from then on the port acts as none and Status says
  // why.
  virtual void Set(LineState state) = 0;
  // Puts the lines idle (a keyer of its own drops what it holds) and lets the
  // device go.
  virtual void Close() = 0;
  // Whether the lines are driven now: the device, or why not.
  virtual KeyerPortStatus Status() const = 0;

  // A keyer that times its own Morse from text.
  virtual bool TakesText() const { return false; }
  // One character to key at the speed given (a blank is a word gap); the
  // device's speed is changed first when it differs.
  virtual void Text(char, int /*wordsPerMinute*/) {}
  // Drops what the device holds and lets PTT go, at once.
  virtual void Abort() {}
  // Everything handed over has been keyed, as the device says.
  virtual bool Out() const { return true; }
  // The device did not say in time that the text was out: it counts as lost.
  virtual void Unanswered() {}
  // The operator's paddle broke into the text handed over, which the device
  // dropped; until the next Abort nothing more is keyed.
  virtual bool BrokenIn() const { return false; }
  // The characters the operator's paddle sent since the last call.
  virtual std::string TakePaddleText() { return {}; }
  // What the keyer cannot do that the operator is to be told of once (its
  // speed set, a stop); empty when there is nothing new.
  virtual std::string TakeNotice() { return {}; }
  // `wake` is called, from the device's thread, when the device has said
  // something (text out, the paddle, a fault). An empty one takes it back.
  virtual void WakeOnChange(std::function<void()>) {}
};

}  // namespace olm
