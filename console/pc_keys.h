// PC keyboard codes: the plain character codes the program tests for, and the
// scan codes that follow a 0 for extended keys.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace olm::key {

// Plain codes.
inline constexpr std::uint8_t kCtrlC = 3;
inline constexpr std::uint8_t kCtrlD = 4;
inline constexpr std::uint8_t kBackspace = 8;
inline constexpr std::uint8_t kTab = 9;
inline constexpr std::uint8_t kCtrlEnter = 10;  // also Ctrl+J
inline constexpr std::uint8_t kEnter = 13;
inline constexpr std::uint8_t kCtrlQ = 17;
inline constexpr std::uint8_t kCtrlS = 19;
inline constexpr std::uint8_t kCtrlT = 20;
inline constexpr std::uint8_t kCtrlW = 23;
inline constexpr std::uint8_t kCtrlY = 25;
inline constexpr std::uint8_t kEsc = 27;
inline constexpr std::uint8_t kCtrlBackspace = 127;

// A plain code with a lower-case letter raised: the program takes letter keys
// in upper case.
constexpr std::uint8_t UpperCase(std::uint8_t code) {
  return code >= 'a' && code <= 'z' ? static_cast<std::uint8_t>(code - 'a' + 'A') : code;
}

// Scan codes of extended keys.
inline constexpr std::uint8_t kShiftTab = 15;
inline constexpr std::uint8_t kAltQ = 16, kAltW = 17, kAltE = 18, kAltR = 19, kAltT = 20;
inline constexpr std::uint8_t kAltY = 21, kAltU = 22, kAltI = 23, kAltO = 24, kAltP = 25;
inline constexpr std::uint8_t kAltA = 30, kAltS = 31, kAltD = 32, kAltF = 33, kAltG = 34;
inline constexpr std::uint8_t kAltH = 35, kAltJ = 36, kAltK = 37, kAltL = 38;
inline constexpr std::uint8_t kAltZ = 44, kAltX = 45, kAltC = 46, kAltV = 47, kAltB = 48;
inline constexpr std::uint8_t kAltN = 49, kAltM = 50;
inline constexpr std::uint8_t kF1 = 59;  // F1..F10 are 59..68
inline constexpr std::uint8_t kF10 = 68;
inline constexpr std::uint8_t kHome = 71, kUp = 72, kPgUp = 73, kLeft = 75, kRight = 77;
inline constexpr std::uint8_t kEnd = 79, kDown = 80, kPgDn = 81, kIns = 82, kDel = 83;
inline constexpr std::uint8_t kShiftF1 = 84;  // Shift+F1..F10 are 84..93
inline constexpr std::uint8_t kCtrlF1 = 94;   // Ctrl+F1..F10 are 94..103
inline constexpr std::uint8_t kCtrlF2 = 95, kCtrlF9 = 102, kCtrlF10 = 103;
inline constexpr std::uint8_t kAltF1 = 104;  // Alt+F1..F10 are 104..113
inline constexpr std::uint8_t kAltF2 = 105, kAltF9 = 112, kAltF10 = 113;
inline constexpr std::uint8_t kCtrlLeft = 115, kCtrlRight = 116, kCtrlEnd = 117;
inline constexpr std::uint8_t kCtrlPgDn = 118, kCtrlHome = 119;
inline constexpr std::uint8_t kAlt1 = 120;  // Alt+1..Alt+9 are 120..128, Alt+0 is 129
inline constexpr std::uint8_t kAlt9 = 128, kAlt0 = 129;
inline constexpr std::uint8_t kCtrlPgUp = 132;
inline constexpr std::uint8_t kF11 = 133, kF12 = 134;
inline constexpr std::uint8_t kShiftF11 = 135, kShiftF12 = 136;
inline constexpr std::uint8_t kCtrlF11 = 137, kCtrlF12 = 138;
inline constexpr std::uint8_t kAltF11 = 139, kAltF12 = 140;
inline constexpr std::uint8_t kCtrlUp = 141, kCtrlDown = 145, kCtrlIns = 146, kCtrlDel = 147;
inline constexpr std::uint8_t kAltHome = 151, kAltUp = 152, kAltPgUp = 153;
inline constexpr std::uint8_t kAltLeft = 155, kAltRight = 157, kAltEnd = 159;
inline constexpr std::uint8_t kAltDown = 160, kAltPgDn = 161, kAltIns = 162, kAltDel = 163;

// A key as the program receives it: a plain code, or an extended scan code.
struct PcKey {
  bool extended = false;
  std::uint8_t code = 0;
  bool operator==(const PcKey&) const = default;
};

// Scan code of Alt with a letter (either case) or a digit; nothing for other characters.
std::optional<std::uint8_t> AltScanCode(char c);

// The key named like "Alt+X", "F12", "Ctrl+PgDn", "Shift+Tab", "Enter", "Esc".
std::optional<PcKey> KeyByName(std::string_view name);

}  // namespace olm::key
