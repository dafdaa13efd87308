/*
 * Draws the converter's opening screen and runs its one-line name field. ShowStartScreen has to
 * come first, as ShowFileName paints only the field's own pane inside the blue box. The line
 * editor holds the text during EnterFileName and ShowFileName paints it through ScreenName, so
 * what is shown can differ from the name returned.
 */
#include "adifconv/file_name_entry.h"

#include "console/pc_keys.h"
#include "screen/colours.h"
#include "screen/line_editor.h"
#include "screen/line_field.h"
#include "screen/pane.h"

namespace olm {

namespace {

constexpr std::size_t kNameLength = 12;  // eight, a dot and three

bool AllowedInName(unsigned char c, std::size_t) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == '.' || c == '/';
}

// A full name refuses more typing rather than losing its last character.
constexpr LineRules kNameRules{.capacity = kNameLength,
                               .accepts = AllowedInName,
                               .upperCase = true,
                               .typing = Typing::kInsertWhileRoom};

}  // namespace

std::string ScreenName(std::string_view name) {
  std::string out(name.substr(0, kNameLength));
  // Only the copy for the screen is changed. The cast keeps bytes from 0x80 up out of the test: as
  // signed chars they would be negative and turn into "?".
  for (char& c : out)
    if (static_cast<unsigned char>(c) < ' ') c = '?';
  return out;
}

void ShowStartScreen(Converter& cv) {
  Crt& crt = cv.crt;
  ResetScreen(crt);
  DrawFrame(crt, 5, 2, 35, 10, kLightGrey);
  crt.GotoXY(11, 2);
  crt.Write(" CABRILLO to ADIF ");
  crt.GotoXY(21, 10);
  crt.Write("VELTOR * 2004");
  OpenPane(crt, 7, 3, 33, 9, kBlue, kWhite);
  crt.GotoXY(2, 2);
  crt.Write("FileName: ");
}

void ShowFileName(Converter& cv, std::string_view name) {
  OpenPane(cv.crt, 18, 4, 33, 4, kBlue, kWhite);
  cv.crt.Write(ScreenName(name));
}

std::string EnterFileName(Converter& cv) {
  LineEditor name{kNameRules};
  auto draw = [&] {
    ShowFileName(cv, name.text);
    // GotoXY counts inside the pane that ShowFileName has just opened, so it has to follow that
    // call.
    cv.crt.GotoXY(static_cast<int>(name.cursor), 1);
  };
  auto ends = [&](key::PcKey k) {
    return k == key::PcKey{false, key::kEnter} && !name.text.empty();
  };
  EditLineField(cv.crt, cv.platform.keyboard, name, draw, ends);
  return name.text;
}

}  // namespace olm
