/*
 * Translates characters and key names into PC key codes. A name is first looked up whole in a
 * table of fixed names; failing that, one modifier is split off and the rest is tried as a
 * function key and then as a single character. Letters and digits with Alt go through AltScanCode,
 * which also serves callers that have only the character.
 */
#include "console/pc_keys.h"

#include <array>
#include <cctype>
#include <string>

namespace olm::key {

namespace {

// Scan codes of the letter keys A..Z.
constexpr std::array<std::uint8_t, 26> kLetterScan = {30, 48, 46, 32, 18, 33, 34, 35, 23,
                                                      36, 37, 38, 50, 49, 24, 25, 16, 19,
                                                      31, 20, 22, 47, 17, 45, 21, 44};

struct Named {
  std::string_view name;
  PcKey key;
};

constexpr PcKey Plain(std::uint8_t c) {
  return {false, c};
}
constexpr PcKey Ext(std::uint8_t c) {
  return {true, c};
}

constexpr std::array kNamed = {
    Named{"Enter", Plain(kEnter)},
    Named{"Ctrl+Enter", Plain(kCtrlEnter)},
    Named{"Tab", Plain(kTab)},
    Named{"Esc", Plain(kEsc)},
    Named{"Backspace", Plain(kBackspace)},
    Named{"Ctrl+Backspace", Plain(kCtrlBackspace)},
    Named{"Space", Plain(' ')},
    Named{"Shift+Tab", Ext(kShiftTab)},
    Named{"Home", Ext(kHome)},
    Named{"End", Ext(kEnd)},
    Named{"Up", Ext(kUp)},
    Named{"Down", Ext(kDown)},
    Named{"Left", Ext(kLeft)},
    Named{"Right", Ext(kRight)},
    Named{"PgUp", Ext(kPgUp)},
    Named{"PgDn", Ext(kPgDn)},
    Named{"Ins", Ext(kIns)},
    Named{"Del", Ext(kDel)},
    Named{"Ctrl+Home", Ext(kCtrlHome)},
    Named{"Ctrl+End", Ext(kCtrlEnd)},
    Named{"Ctrl+Left", Ext(kCtrlLeft)},
    Named{"Ctrl+Right", Ext(kCtrlRight)},
    Named{"Ctrl+PgUp", Ext(kCtrlPgUp)},
    Named{"Ctrl+PgDn", Ext(kCtrlPgDn)},
    Named{"Ctrl+Up", Ext(kCtrlUp)},
    Named{"Ctrl+Down", Ext(kCtrlDown)},
    Named{"Ctrl+Ins", Ext(kCtrlIns)},
    Named{"Ctrl+Del", Ext(kCtrlDel)},
    Named{"Alt+Home", Ext(kAltHome)},
    Named{"Alt+End", Ext(kAltEnd)},
    Named{"Alt+Up", Ext(kAltUp)},
    Named{"Alt+Down", Ext(kAltDown)},
    Named{"Alt+Left", Ext(kAltLeft)},
    Named{"Alt+Right", Ext(kAltRight)},
    Named{"Alt+PgUp", Ext(kAltPgUp)},
    Named{"Alt+PgDn", Ext(kAltPgDn)},
    Named{"Alt+Ins", Ext(kAltIns)},
    Named{"Alt+Del", Ext(kAltDel)},
};

// "F7" -> 7, for F1..F12.
std::optional<int> FunctionNumber(std::string_view s) {
  // Two or three characters admit F1 to F12, and the range check below turns away F0 and F13.
  if (s.size() < 2 || s.size() > 3 || s[0] != 'F') return std::nullopt;
  int n = 0;
  for (char c : s.substr(1)) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (n < 1 || n > 12) return std::nullopt;
  return n;
}

// Scan code of a function key with a modifier: 0 none, 1 Shift, 2 Ctrl, 3 Alt.
std::uint8_t FunctionScan(int n, int modifier) {
  // F11 and F12 lie in a range apart from F1 to F10, so they need bases of their own: Shift+F12 is
  // 135 + 12 - 11 = 136.
  if (n <= 10) {
    constexpr std::array<std::uint8_t, 4> base = {kF1, kShiftF1, kCtrlF1, kAltF1};
    return static_cast<std::uint8_t>(base[modifier] + n - 1);
  }
  constexpr std::array<std::uint8_t, 4> base = {kF11, kShiftF11, kCtrlF11, kAltF11};
  return static_cast<std::uint8_t>(base[modifier] + n - 11);
}

}  // namespace

std::optional<std::uint8_t> AltScanCode(char c) {
  // The character functions require an unsigned value; a negative char would be undefined.
  auto u = static_cast<unsigned char>(c);
  // Scan codes follow the keyboard rows, not the alphabet, hence the table: 'x' is entry 23, which
  // is 45.
  if (std::isalpha(u)) return kLetterScan[std::toupper(u) - 'A'];
  if (c >= '1' && c <= '9') return static_cast<std::uint8_t>(kAlt1 + (c - '1'));
  // On the keyboard 0 comes after 9, so it cannot share the formula above, where '3' gives 122.
  if (c == '0') return kAlt0;
  return std::nullopt;
}

std::optional<PcKey> KeyByName(std::string_view name) {
  // The match is exact, including case and the order of the parts.
  for (const auto& n : kNamed)
    if (n.name == name) return n.key;
  int modifier = 0;
  std::string_view rest = name;
  // One modifier at most is removed: "Ctrl+Alt+X" leaves "Alt+X", which matches nothing below and
  // gives no key.
  if (rest.starts_with("Shift+")) {
    modifier = 1;
    rest.remove_prefix(6);
  } else if (rest.starts_with("Ctrl+")) {
    modifier = 2;
    rest.remove_prefix(5);
  } else if (rest.starts_with("Alt+")) {
    modifier = 3;
    rest.remove_prefix(4);
  }
  if (auto f = FunctionNumber(rest)) return Ext(FunctionScan(*f, modifier));
  // A single character needs Alt or Ctrl before it; "A" and "Shift+A" give no key.
  if (rest.size() == 1) {
    char c = rest[0];
    if (modifier == 3) {
      if (auto scan = AltScanCode(c)) return Ext(*scan);
    } else if (modifier == 2 && std::isalpha(static_cast<unsigned char>(c))) {
      // The letter's place in the alphabet is its control code: Ctrl+D is 'D' - '@' = 4.
      return Plain(static_cast<std::uint8_t>(std::toupper(static_cast<unsigned char>(c)) - '@'));
    }
  }
  return std::nullopt;
}

}  // namespace olm::key
