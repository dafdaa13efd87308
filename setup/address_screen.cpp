#include "setup/address_screen.h"

#include <array>

#include "screen/colours.h"
#include "screen/pane.h"
#include "setup/setup_screens.h"
#include "setup/text_field.h"

namespace olm {

namespace {

constexpr int kFirstRow = 14;

// Codes 32 to 128, but not DEL (127, what Ctrl+Backspace gives): it is no
// character of an address and would end up in the log header.
bool AddressChar(unsigned char c, std::size_t) {
  return c >= 32 && c <= 128 && c != 127;
}

using AddressFields = std::array<TextField, 3>;

// A label is bright when its line holds more than blanks.
void DrawLabels(Crt& crt, const AddressFields& lines) {
  for (const TextField& line : lines) {
    WriteAt(crt, 4, line.row, "ADDRESS:", kBlue, line.text > "       " ? kWhite : kLightGrey);
  }
}

void DrawFinished(Crt& crt, const AddressFields& lines) {
  DrawLabels(crt, lines);
  for (const TextField& line : lines) DrawTextField(crt, line, false);
}

}  // namespace

ScreenExit RunAddressScreen(SetupScreenParts parts) {
  Crt& crt = parts.crt;
  ContestSettings& c = parts.contest;
  AddressFields lines;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    TextField& line = lines[i];
    line.x1 = 13;
    line.x2 = 77;
    line.row = kFirstRow + static_cast<int>(i);
    line.rules = {.capacity = 64, .lastTyped = 64, .accepts = AddressChar};
    line.text = c.addressLines[i];
  }
  if (c.acceptPreviousSetup) {
    DrawFinished(crt, lines);
    return ScreenExit::kNext;
  }
  DrawLabels(crt, lines);
  OpenPane(crt, 13, kFirstRow, 77, kFirstRow + 2, kRed, kWhite);
  for (const TextField& line : lines) DrawTextField(crt, line, true);
  lines[0].End();

  // The header needs a way to reach the station: a first address line or an
  // e-mail address.
  auto canLeave = [&] { return !lines[0].text.empty() || !c.emailAddress.Empty(); };
  std::size_t at = 0;
  // The line left is shown from its start, the line entered edited from its end.
  auto moveTo = [&](std::size_t line) {
    lines[at].cursor = 1;
    DrawTextField(crt, lines[at], true);
    at = line;
    lines[at].End();
  };
  ScreenExit exit = ScreenExit::kNext;
  for (bool done = false; !done;) {
    switch (EditTextField(crt, parts.keys, lines[at])) {
      case FieldKey::kUp:
        if (at > 0) moveTo(at - 1);
        break;
      case FieldKey::kDown:
        if (at < 2) moveTo(at + 1);
        break;
      case FieldKey::kNext:
        if (at < 2 && !lines[at].text.empty()) {
          moveTo(at + 1);
        } else {
          done = canLeave();
        }
        break;
      case FieldKey::kCtrlEnter:
        done = canLeave();
        if (done && c.restoredItemCount >= kManyRestoredItems) c.acceptPreviousSetup = true;
        break;
      case FieldKey::kBack:
        exit = ScreenExit::kBack;
        done = true;
        break;
    }
  }
  for (std::size_t i = 0; i < lines.size(); ++i) c.addressLines[i] = lines[i].text;
  OpenPane(crt, 13, kFirstRow, 77, kFirstRow + 2, kBlue, kWhite);
  DrawFinished(crt, lines);
  return exit;
}

}  // namespace olm
