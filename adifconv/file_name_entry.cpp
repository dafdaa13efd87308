#include "adifconv/file_name_entry.h"

#include "platform/pc_keys.h"
#include "platform/program_end.h"
#include "screen/toolkit/pane.h"

namespace olm {

namespace {

constexpr std::size_t kNameLength = 12;  // eight, a dot and three

bool AllowedInName(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == '.' || c == '/';
}

}  // namespace

std::string ScreenName(std::string_view name) {
  std::string out(name.substr(0, kNameLength));
  for (char& c : out)
    if (static_cast<unsigned char>(c) < ' ') c = '?';
  return out;
}

void ShowStartScreen(Converter& cv) {
  Crt& crt = cv.crt;
  ResetScreen(crt);
  DrawFrame(crt, 5, 2, 35, 10, 7);
  crt.GotoXY(11, 2);
  crt.Write(" CABRILLO to ADIF ");
  crt.GotoXY(21, 10);
  crt.Write("VELTOR * 2004");
  OpenPane(crt, 7, 3, 33, 9, 1, 15);
  crt.GotoXY(2, 2);
  crt.Write("FileName: ");
}

void ShowFileName(Converter& cv, std::string_view name) {
  OpenPane(cv.crt, 18, 4, 33, 4, 1, 15);
  cv.crt.Write(ScreenName(name));
}

std::string EnterFileName(Converter& cv) {
  Keyboard& keys = cv.platform.keyboard;
  std::string name;
  std::size_t cursor = 0;
  for (;;) {
    ShowFileName(cv, name);
    cv.crt.GotoXY(static_cast<int>(cursor) + 1, 1);
    key::PcKey k = ReadPcKey(keys);
    if (k.extended) {
      switch (k.code) {
        case key::kDel:
          if (cursor < name.size()) name.erase(cursor, 1);
          break;
        case key::kLeft:
          if (cursor > 0) --cursor;
          break;
        case key::kRight:
          if (cursor < name.size()) ++cursor;
          break;
        case key::kHome:
          cursor = 0;
          break;
        case key::kEnd:
          cursor = name.size();
          break;
        case key::kAltX:
          ResetScreen(cv.crt);
          EndProgram(0);
        default:
          break;
      }
      continue;
    }
    char c = static_cast<char>(k.code);
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (AllowedInName(c)) {
      if (name.size() < kNameLength) name.insert(cursor++, 1, c);
    } else if (k.code == key::kBackspace) {
      if (cursor > 0) name.erase(--cursor, 1);
    } else if (k.code == key::kEsc) {
      name.clear();
      cursor = 0;
    } else if (k.code == key::kEnter && !name.empty()) {
      return name;
    }
  }
}

}  // namespace olm
