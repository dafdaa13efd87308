/*
 * Collects terminal bytes until they form a whole key, then queues that key as PC codes. Feed
 * appends a byte and runs the decoder, which leaves an unfinished sequence pending; Flush settles
 * what is pending once the caller decides that no more bytes are coming. Decoded keys pass through
 * Emit, where the Ctrl+F prefix may change them, and Output puts the result in the queue that
 * NextCode empties. The pending bytes, the prefix state and the queue all last between calls.
 */
#include "console/key_decoder.h"

#include <cctype>
#include <vector>

#include "console/cp437.h"

namespace olm {

namespace {

constexpr std::uint8_t kEsc = 27;
constexpr std::uint8_t kCtrlF = 6;

// Reads the numbers of an escape sequence, a missing one counting as 0: "1;5" gives 1 and 5, ";5"
// gives 0 and 5, and an empty string gives an empty list. Characters other than digits and
// separators are skipped.
std::vector<int> SplitParams(const std::string& params) {
  std::vector<int> out;
  int value = 0;
  bool any = false;
  for (char c : params) {
    if (c >= '0' && c <= '9') {
      value = value * 10 + (c - '0');
      // The cap keeps a long run of digits from overflowing the int.
      if (value > 100000) value = 100000;
      any = true;
    } else if (c == ';' || c == ':') {
      out.push_back(any ? value : 0);
      value = 0;
      any = false;
    }
  }
  if (any || !out.empty()) out.push_back(any ? value : 0);
  return out;
}

// Scan codes of the navigation keys: plain, Ctrl, Alt.
struct NavCodes {
  // The final letter of the key's sequence, or for PgUp, PgDn, Ins and Del the digit that precedes
  // the tilde, as in ESC [ 5 ~.
  char which;
  std::uint8_t plain, ctrl, alt;
};
constexpr NavCodes kNav[] = {
    {'H', key::kHome, key::kCtrlHome, key::kAltHome},
    {'A', key::kUp, key::kCtrlUp, key::kAltUp},
    {'5', key::kPgUp, key::kCtrlPgUp, key::kAltPgUp},
    {'D', key::kLeft, key::kCtrlLeft, key::kAltLeft},
    {'C', key::kRight, key::kCtrlRight, key::kAltRight},
    {'F', key::kEnd, key::kCtrlEnd, key::kAltEnd},
    {'B', key::kDown, key::kCtrlDown, key::kAltDown},
    {'6', key::kPgDn, key::kCtrlPgDn, key::kAltPgDn},
    {'2', key::kIns, key::kCtrlIns, key::kAltIns},
    {'3', key::kDel, key::kCtrlDel, key::kAltDel},
};

}  // namespace

KeyDecoder::Modifier KeyDecoder::FromXterm(int parameter) {
  // The parameter is 1 plus the modifier bits, so 5 means Ctrl. Where several are held only one is
  // reported, Ctrl before Alt before Shift: 6 is Shift with Ctrl and comes out as Ctrl.
  if (parameter < 2) return Modifier::kNone;
  int bits = parameter - 1;  // 1 Shift, 2 Alt, 4 Ctrl
  if (bits & 4) return Modifier::kCtrl;
  if (bits & 2) return Modifier::kAlt;
  if (bits & 1) return Modifier::kShift;
  return Modifier::kNone;
}

void KeyDecoder::Feed(std::uint8_t byte) {
  pending_.push_back(static_cast<char>(byte));
  Decode();
}

void KeyDecoder::Flush() {
  if (pending_.empty()) return;
  // Esc alone and the start of a sequence look the same until time has passed, so a lone Esc
  // becomes a key only here.
  if (pending_ == std::string(1, static_cast<char>(kEsc))) {
    Emit({false, key::kEsc});
  } else if (pending_.size() == 2 && pending_[0] == static_cast<char>(kEsc) &&
             (pending_[1] == '[' || pending_[1] == 'O')) {
    // Alt+[ or Alt+O typed alone.
    Emit({false, key::kEsc});
    EmitPlainByte(static_cast<std::uint8_t>(pending_[1]));
  }
  // Anything else is a cut-off sequence or character: dropped.
  pending_.clear();
}

std::uint8_t KeyDecoder::NextCode() {
  // Requires HasCode() to be true; front() of an empty deque is undefined.
  std::uint8_t c = codes_.front();
  codes_.pop_front();
  return c;
}

void KeyDecoder::Decode() {
  // Each round either removes at least one byte or returns to wait for more, so the loop ends.
  while (!pending_.empty()) {
    auto first = static_cast<std::uint8_t>(pending_[0]);
    if (first == kEsc) {
      if (!DecodeEscape()) return;
    } else if (first >= 0x80) {
      if (!DecodeUtf8()) return;
    } else {
      pending_.erase(0, 1);
      EmitPlainByte(first);
    }
  }
}

bool KeyDecoder::DecodeEscape() {
  if (pending_.size() < 2) return false;
  auto second = static_cast<std::uint8_t>(pending_[1]);
  if (second == '[' || second == 'O') {
    // Linux console F1..F5: ESC [ [ A..E.
    if (second == '[' && pending_.size() >= 3 && pending_[2] == '[') {
      if (pending_.size() < 4) return false;
      char final = pending_[3];
      pending_.erase(0, 4);
      if (final >= 'A' && final <= 'E') EmitFunction(final - 'A' + 1, Modifier::kNone);
      return true;
    }
    // Parameters start after the two introducing bytes and run up to a final byte of 0x40 to 0x7E:
    // ESC [ 1 ; 5 A yields "1;5" and 'A'.
    std::size_t i = 2;
    while (i < pending_.size()) {
      auto b = static_cast<std::uint8_t>(pending_[i]);
      if (b >= 0x40 && b <= 0x7E) break;
      // The offending byte itself stays pending and is decoded afresh, so an ESC that interrupts a
      // sequence can start the next one. The length limit stops an endless run of parameters from
      // being held.
      if (b < 0x20 || b > 0x7E || i > 32) {
        // Not a sequence after all: drop what was collected.
        pending_.erase(0, i);
        return true;
      }
      ++i;
    }
    if (i == pending_.size()) return false;
    std::string params = pending_.substr(2, i - 2);
    char final = pending_[i];
    pending_.erase(0, i + 1);
    if (second == '[') {
      DecodeCsi(params, final);
    } else {
      DecodeSs3(params, final);
    }
    return true;
  }
  if (second == kEsc) {
    // Esc pressed twice: the first is a plain Esc.
    pending_.erase(0, 1);
    Emit({false, key::kEsc});
    return true;
  }
  pending_.erase(0, 2);
  // Esc as the Alt prefix.
  if (auto scan = key::AltScanCode(static_cast<char>(second))) {
    Emit({true, *scan});
  } else if (second == '-') {
    // The scan codes of Alt+- and Alt+= come directly after Alt+0, which is 129.
    Emit({true, 130});
  } else if (second == '=') {
    Emit({true, 131});
  } else if (second == 127 || second == 8) {
    Emit({true, 14});  // Alt+Backspace
  } else if (second == 13) {
    Emit({true, 28});  // Alt+Enter
  } else {
    // With no Alt code for the character, the two bytes count as two keys: ESC ! gives Esc and
    // then '!'.
    Emit({false, key::kEsc});
    EmitPlainByte(second);
  }
  return true;
}

bool KeyDecoder::DecodeUtf8() {
  auto lead = static_cast<std::uint8_t>(pending_[0]);
  std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (length == 1 || lead > 0xF4) {
    pending_.erase(0, 1);  // a stray byte
    return true;
  }
  for (std::size_t i = 1; i < pending_.size() && i < length; ++i) {
    // A byte that does not continue the character ends it early. The broken part is dropped and
    // that byte is decoded on its own.
    if ((static_cast<std::uint8_t>(pending_[i]) & 0xC0) != 0x80) {
      pending_.erase(0, i);
      return true;
    }
  }
  if (pending_.size() < length) return false;
  // The shift leaves the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4.
  // For C3 A9 this gives 3, and the next byte's 0x29 makes it U+00E9.
  char32_t cp = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i)
    cp = (cp << 6) | (static_cast<std::uint8_t>(pending_[i]) & 0x3F);
  pending_.erase(0, length);
  // A character with no code page 437 counterpart produces no key.
  if (auto ch = UnicodeToCp437(cp)) Emit({false, *ch});
  return true;
}

void KeyDecoder::DecodeCsi(const std::string& params, char final) {
  std::vector<int> p = SplitParams(params);
  int first = p.empty() ? 1 : p[0];
  // The modifier is the second parameter, so ESC [ 1 ; 5 A is Ctrl+Up.
  Modifier m = p.size() >= 2 ? FromXterm(p[1]) : Modifier::kNone;
  switch (final) {
    case 'A':
    case 'B':
    case 'C':
    case 'D':
    case 'H':
    case 'F':
      EmitNavigation(final, m);
      return;
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
      EmitFunction(final - 'P' + 1, m);
      return;
    case 'Z':
      Emit({true, key::kShiftTab});
      return;
    case 'u':
    case '~':
      break;
    default:
      return;
  }
  if (final == 'u' || first == 27) {
    // A key with modifiers reported by its character code (kitty, or xterm's
    // modifyOtherKeys): CSI code ; mod u, or CSI 27 ; mod ; code ~.
    int code = final == 'u' ? first : (p.size() >= 3 ? p[2] : 0);
    Modifier mod = final == 'u' ? m : (p.size() >= 2 ? FromXterm(p[1]) : Modifier::kNone);
    if (code == 13 && mod == Modifier::kCtrl) {
      Emit({false, key::kCtrlEnter});
    } else if (code == 9 && mod == Modifier::kShift) {
      Emit({true, key::kShiftTab});
    } else if ((code == 127 || code == 8) && mod == Modifier::kCtrl) {
      Emit({false, key::kCtrlBackspace});
    } else if (code == 127 || code == 8) {
      Emit({false, key::kBackspace});
    } else if (code > 0 && code < 128) {
      auto c = static_cast<char>(code);
      if (mod == Modifier::kAlt) {
        if (auto scan = key::AltScanCode(c)) {
          Emit({true, *scan});
          return;
        }
      }
      if (mod == Modifier::kCtrl && std::isalpha(static_cast<unsigned char>(c))) {
        // Upper case less '@' is the control code: 'a' gives 1. Ctrl+F gives 6 this way and so
        // still starts the prefix in Emit.
        Emit({false, static_cast<std::uint8_t>(std::toupper(static_cast<unsigned char>(c)) - '@')});
        return;
      }
      Emit({false, static_cast<std::uint8_t>(code)});
    }
    return;
  }
  // The tilde numbers for function keys skip 16 and 22, hence the three offsets: 15 is F5, 17 is
  // F6, 21 is F10 and 23 is F11.
  switch (first) {
    case 1:
    case 7:
      EmitNavigation('H', m);
      return;
    case 4:
    case 8:
      EmitNavigation('F', m);
      return;
    case 2:
    case 3:
    case 5:
    case 6:
      EmitNavigation(static_cast<char>('0' + first), m);
      return;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      EmitFunction(first - 10, m);
      return;
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
      EmitFunction(first - 11, m);
      return;
    case 23:
    case 24:
      EmitFunction(first - 12, m);
      return;
    default:
      return;
  }
}

void KeyDecoder::DecodeSs3(const std::string& params, char final) {
  std::vector<int> p = SplitParams(params);
  // The modifier is the last parameter here, so both ESC O 5 P and ESC O 1 ; 5 P give Ctrl+F1.
  Modifier m = p.empty() ? Modifier::kNone : FromXterm(p.back());
  if (final >= 'P' && final <= 'S') {
    EmitFunction(final - 'P' + 1, m);
  } else if (final == 'M') {
    Emit({false, key::kEnter});  // keypad Enter
  } else if (final == 'A' || final == 'B' || final == 'C' || final == 'D' || final == 'H' ||
             final == 'F') {
    EmitNavigation(final, m);
  }
}

void KeyDecoder::EmitPlainByte(std::uint8_t b) {
  if (b == 0) return;  // Ctrl+Space: nothing on a PC keyboard
  // This test must come first, because the erase byte is itself 8 or 127. With the default of 127,
  // byte 127 becomes code 8 and byte 8 becomes code 127.
  if (b == eraseByte_) {
    Emit({false, key::kBackspace});
  } else if (b == 8 || b == 127) {
    Emit({false, key::kCtrlBackspace});
  } else {
    Emit({false, b});
  }
}

void KeyDecoder::EmitFunction(int n, Modifier m) {
  // The modifier's enum value is the index, so both tables must keep the order none, Shift, Ctrl,
  // Alt. Ctrl+F3 is 94 + 3 - 1 = 96.
  static constexpr std::uint8_t kBase10[] = {key::kF1, key::kShiftF1, key::kCtrlF1, key::kAltF1};
  static constexpr std::uint8_t kBase11[] = {key::kF11, key::kShiftF11, key::kCtrlF11,
                                             key::kAltF11};
  if (n < 1 || n > 12) return;
  auto scan =
      n <= 10 ? kBase10[static_cast<int>(m)] + n - 1 : kBase11[static_cast<int>(m)] + n - 11;
  Emit({true, static_cast<std::uint8_t>(scan)});
}

void KeyDecoder::EmitNavigation(char which, Modifier m) {
  for (const auto& nav : kNav) {
    if (nav.which != which) continue;
    // Shift has no codes of its own for these keys and gives the plain one.
    std::uint8_t code = m == Modifier::kCtrl ? nav.ctrl : m == Modifier::kAlt ? nav.alt : nav.plain;
    Emit({true, code});
    return;
  }
}

void KeyDecoder::Emit(key::PcKey k) {
  if (!prefixActive_) {
    if (!k.extended && k.code == kCtrlF) {
      prefixActive_ = true;
      prefixModifier_ = Modifier::kNone;
      return;
    }
    Output(k);
    return;
  }
  // The fallback prefix: an optional modifier letter, then the key.
  if (!k.extended && prefixModifier_ == Modifier::kNone) {
    switch (std::tolower(k.code)) {
      case 's':
        prefixModifier_ = Modifier::kShift;
        return;
      case 'c':
        prefixModifier_ = Modifier::kCtrl;
        return;
      case 'a':
        prefixModifier_ = Modifier::kAlt;
        return;
      default:
        break;
    }
  }
  Modifier m = prefixModifier_;
  // The prefix serves one key. It must be cleared before the calls below, since EmitFunction comes
  // back through Emit and would otherwise be treated as prefixed again.
  prefixActive_ = false;
  prefixModifier_ = Modifier::kNone;
  if (!k.extended) {
    if (k.code >= '1' && k.code <= '9') return EmitFunction(k.code - '0', m);
    if (k.code == '0') return EmitFunction(10, m);
    if (k.code == '-') return EmitFunction(11, m);
    if (k.code == '=') return EmitFunction(12, m);
    if (k.code == key::kEnter && m == Modifier::kCtrl) return Output({false, key::kCtrlEnter});
    if (k.code == key::kBackspace && m == Modifier::kCtrl)
      return Output({false, key::kCtrlBackspace});
    if (k.code == key::kTab && m == Modifier::kShift) return Output({true, key::kShiftTab});
    if (k.code == kCtrlF) return;  // Ctrl+F twice cancels
    Output(k);
    return;
  }
  if (m != Modifier::kNone) {
    // A function key that arrives bare takes on the modifier: Ctrl+F, a, F4 becomes function 4
    // with Alt, which is 107.
    if (k.code >= key::kF1 && k.code <= key::kF10) return EmitFunction(k.code - key::kF1 + 1, m);
    if (k.code == key::kF11 || k.code == key::kF12) return EmitFunction(k.code - key::kF11 + 11, m);
    for (const auto& nav : kNav) {
      if (k.code == nav.plain) {
        if (m == Modifier::kShift) break;
        Output({true, m == Modifier::kCtrl ? nav.ctrl : nav.alt});
        return;
      }
    }
  }
  // Keys the prefix cannot change, such as one that already carries a modifier, pass through as
  // they are.
  Output(k);
}

void KeyDecoder::Output(key::PcKey k) {
  // An extended key takes two queue entries, Alt+X being 0 and then 45, so a reader that gets 0
  // must take the next code too.
  if (k.extended) codes_.push_back(0);
  codes_.push_back(k.code);
}

}  // namespace olm
