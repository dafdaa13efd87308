/*
 * Paints the fixed background of the set-up: the framed title with its coloured stripes, and
 * separately the about panel at the lower right. Both draw a frame first and then write over it,
 * so the order of the calls matters.
 */
#include "setup/title_screen.h"

#include <array>
#include <string>
#include <string_view>

#include "screen/colours.h"
#include "screen/pane.h"
#include "setup/setup_ui.h"

namespace olm {

namespace {

// Where the contest's own organisers publish their contacts; the program
// names nobody.
constexpr std::array<std::string_view, 6> kAboutLines = {
    "     OLM Contest Manager ", " Logs go to the address", " given in this year's rules.",
    " Results and certificates", " are published by the",   " contest organisers."};
constexpr std::string_view kAcknowledgement = " Thanks to all who take part!";

}  // namespace

void ShowTitleScreen(Crt& crt, Speaker& speaker) {
  speaker.NoSound();
  ResetScreen(crt);
  OpenPane(crt, 1, 1, 80, 25, kBlue, kLightGrey);
  DrawFrame(crt, 1, 3, 79, 25, kWhite);
  WriteAt(crt, 3, 3, "  ", kBlue, kWhite);
  WriteAt(crt, 23, 2, "OLM", kBlue, kLightGreen);
  WriteAt(crt, 22, 3, " INTERNATIONAL ", kBlue, kWhite);
  WriteAt(crt, 23, 4, "DX CONTEST", kBlue, kLightRed);
  const std::string stripe(6, cp437::kFullBlock);
  const int colours[] = {kGreen, kWhite, kLightRed};
  // Three stripes six columns wide start at columns 4, 10 and 16 and end at 21, just before the
  // title text at 22.
  for (int i = 0; i < 3; ++i) {
    for (int row = 2; row <= 4; ++row) WriteAt(crt, 4 + 6 * i, row, stripe, kBlue, colours[i]);
  }
}

void ShowAboutPanel(Crt& crt) {
  crt.Window(1, 1, Crt::kColumns, Crt::kRows);
  crt.TextBackground(kBlue);
  DrawFrame(crt, 46, 17, 77, 24, kWhite);
  // The six lines fill rows 18 to 23, exactly the inside of the frame.
  for (std::size_t i = 0; i < kAboutLines.size(); ++i) {
    WriteAt(crt, 47, 18 + static_cast<int>(i), kAboutLines[i], kBlue, kWhite);
  }
  OpenPane(crt, 47, 25, 76, 25, kBlue, kLightGreen);
  // Its 29 characters leave the last of the pane's 30 columns free.
  crt.Write(kAcknowledgement);
}

}  // namespace olm
