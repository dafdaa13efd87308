// Turns the bytes an xterm-compatible terminal sends (xterm, VTE terminals,
// konsole, tmux, the Linux console) into PC key codes.
//
// Escape sequences with xterm modifier parameters, Esc as an Alt prefix, UTF-8
// characters (as code page 437), and the fallback prefix Ctrl+F for keys a
// terminal cannot send: Ctrl+F then 1..9, 0, -, = gives F1..F12; Ctrl+F then
// s, c or a (Shift, Ctrl, Alt) and a key gives that key with the modifier.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "console/pc_keys.h"

namespace olm {

class KeyDecoder {
 public:
  // eraseByte: what the terminal sends for Backspace (its VERASE, 127 or 8);
  // the other of the two is Ctrl+Backspace.
  explicit KeyDecoder(std::uint8_t eraseByte = 127) : eraseByte_(eraseByte) {}

  void Feed(std::uint8_t byte);
  // No further byte came in time: what is pending is complete (a lone Esc).
  void Flush();
  bool Incomplete() const { return !pending_.empty(); }

  bool HasCode() const { return !codes_.empty(); }
  // The next PC code: a character code, or 0 followed by a scan code.
  std::uint8_t NextCode();

 private:
  enum class Modifier : std::uint8_t { kNone = 0, kShift = 1, kCtrl = 2, kAlt = 3 };

  void Decode();        // consumes complete sequences from pending_
  bool DecodeEscape();  // false while the sequence is incomplete
  bool DecodeUtf8();
  void DecodeCsi(const std::string& params, char final);
  void DecodeSs3(const std::string& params, char final);
  void EmitPlainByte(std::uint8_t b);
  void Emit(key::PcKey k);  // through the fallback prefix
  void Output(key::PcKey k);
  void EmitFunction(int n, Modifier m);
  void EmitNavigation(char which, Modifier m);
  static Modifier FromXterm(int parameter);

  std::uint8_t eraseByte_;
  std::string pending_;
  std::deque<std::uint8_t> codes_;
  bool prefixActive_ = false;
  Modifier prefixModifier_ = Modifier::kNone;
};

}  // namespace olm
