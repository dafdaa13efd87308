/*
 * Draws the pieces the text screen is made of: coloured panes, frames and the function-key bar.
 * Opening a pane also sets the window and colours for what is written next, and GotoXY counts from
 * that window's corner. DrawFrame and DrawKeyBox therefore draw in whatever window is current, and
 * nothing here puts the earlier window or colours back.
 */
#include "screen/pane.h"
#include "screen/colours.h"

#include <array>
#include <string>
#include <string_view>

namespace olm {

namespace {

// Line characters by their code page 437 numbers. Frames are double at the top and left and single
// at the right and bottom, so their corners join unlike lines.
constexpr char kDoubleTopLeft = static_cast<char>(201);
constexpr char kDoubleHorizontal = static_cast<char>(205);
constexpr char kDoubleDownSingleLeft = static_cast<char>(184);  // top-right corner
constexpr char kDoubleVertical = static_cast<char>(186);
constexpr char kSingleVertical = static_cast<char>(179);
constexpr char kDoubleUpSingleRight = static_cast<char>(211);  // bottom-left of a frame
constexpr char kSingleHorizontal = static_cast<char>(196);
constexpr char kSingleUpLeft = static_cast<char>(217);
constexpr char kSingleDownDoubleRight = static_cast<char>(213);  // top-left of a key box
constexpr char kSingleUpRight = static_cast<char>(192);

// Left columns of the boxes for F1 to F10, then Esc, which stands leftmost but comes last.
// kKeyLabels keeps the same order, with at most four characters to fit a box.
constexpr std::array<int, 11> kKeyBoxColumns = {9, 14, 19, 24, 31, 36, 41, 46, 53, 58, 2};
constexpr std::array<std::string_view, 11> kKeyLabels = {
    "TEST", " NR", " TU", " DE", " STN", "CL ?", "NR ?", " BFR", "TEST", "AUTO", "STOP"};

}  // namespace

void OpenPane(Crt& crt, int x1, int y1, int x2, int y2, int background, int foreground) {
  crt.Window(x1, y1, x2, y2);
  crt.TextColor(foreground);
  crt.TextBackground(background);
  // Clears last, because ClrScr fills the window with the background set just before.
  crt.ClrScr();
}

void OpenPane(Crt& crt, int x1, int y1, int x2, int y2, const ColourScheme& scheme,
              SchemeColours colours) {
  OpenPane(crt, x1, y1, x2, y2, SchemeColour(scheme, colours.background),
           SchemeColour(scheme, colours.text));
}

// Changes only the colours of later writing; the window and its contents stay.
void UseColours(Crt& crt, const ColourScheme& scheme, SchemeColours colours) {
  crt.TextBackground(SchemeColour(scheme, colours.background));
  crt.TextColor(SchemeColour(scheme, colours.text));
}

void ResetScreen(Crt& crt) {
  OpenPane(crt, 1, 1, 80, 25, kBlack, kLightGrey);
}

void DrawFrame(Crt& crt, int x1, int y1, int x2, int y2, int colour) {
  crt.TextColor(colour);
  // Columns between the corners: x1 = 2 and x2 = 75 give 72. x2 must be greater than x1, as a
  // negative count would become a huge string length.
  int inner = x2 - x1 - 1;
  crt.GotoXY(x1, y1);
  crt.Write(std::string(1, kDoubleTopLeft) + std::string(inner, kDoubleHorizontal) +
            kDoubleDownSingleLeft);
  for (int y = y1 + 1; y < y2; ++y) {
    crt.GotoXY(x1, y);
    crt.Write(std::string(1, kDoubleVertical));
    crt.GotoXY(x2, y);
    crt.Write(std::string(1, kSingleVertical));
  }
  crt.GotoXY(x1, y2);
  crt.Write(std::string(1, kDoubleUpSingleRight) + std::string(inner, kSingleHorizontal) +
            kSingleUpLeft);
}

void DrawKeyBox(Crt& crt, int width) {
  crt.WriteLine(std::string(1, kSingleDownDoubleRight) + std::string(width, kDoubleHorizontal) +
                kDoubleDownSingleLeft);
  crt.WriteLine(std::string(1, kSingleVertical) + std::string(width, ' ') + kSingleVertical);
  // No line end here: in a window three rows high it would scroll the box up.
  crt.Write(std::string(1, kSingleUpRight) + std::string(width, kSingleHorizontal) + kSingleUpLeft);
}

void DrawKeyBar(Crt& crt, const ColourScheme& scheme, bool show) {
  OpenPane(crt, 1, 23, 80, 25, scheme, kStatusColours);
  // Without `show` the three rows are left blank in the status colours.
  if (!show) return;
  for (std::size_t i = 0; i < kKeyBoxColumns.size(); ++i) {
    int x = kKeyBoxColumns[i];
    // A box is six columns wide and its window seven, so the last corner does not wrap. Neighbours
    // five columns apart share an edge: the box at 9 ends in column 14, where the next begins.
    crt.Window(x, 23, x + 6, 25);
    DrawKeyBox(crt, 4);
    crt.GotoXY(2, 1);
    crt.Write(i == 10 ? std::string("Esc") : "F" + std::to_string(i + 1));
    crt.GotoXY(2, 2);
    crt.Write(kKeyLabels[i]);
  }
  crt.Window(65, 23, 78, 25);
  DrawKeyBox(crt, 8);
}

}  // namespace olm
