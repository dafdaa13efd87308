/*
 * Keeps the screen as one array of cells, drawn on through the current window. The cursor is held
 * in screen coordinates, and GotoXY converts from the window's. Text runs from Write through Put
 * to LineFeed and ScrollUp, and each public call that alters cells raises the revision once it is
 * done.
 */
#include "console/crt.h"

#include <algorithm>

namespace olm {

Crt::Crt() {
  cells_.fill(Cell{});
}

void Crt::Window(int x1, int y1, int x2, int y2) {
  if (x1 < 1 || y1 < 1 || x2 > kColumns || y2 > kRows || x1 > x2 || y1 > y2) return;
  left_ = x1;
  top_ = y1;
  right_ = x2;
  bottom_ = y2;
  cursorX_ = left_;
  cursorY_ = top_;
}

void Crt::TextColor(int colour) {
  // Only the low four bits change: 0x17 with colour 14 becomes 0x1E.
  attr_ = static_cast<std::uint8_t>((attr_ & 0x70) | (colour & 0x0F));
}

void Crt::TextBackground(int colour) {
  attr_ = static_cast<std::uint8_t>((attr_ & 0x0F) | ((colour & 0x07) << 4));
}

void Crt::ClrScr() {
  for (int y = top_; y <= bottom_; ++y)
    for (int x = left_; x <= right_; ++x) cells_[Index(x, y)] = Cell{' ', attr_};
  cursorX_ = left_;
  cursorY_ = top_;
  Changed();
}

void Crt::ClrEol() {
  for (int x = cursorX_; x <= right_; ++x) cells_[Index(x, cursorY_)] = Cell{' ', attr_};
  Changed();
}

void Crt::GotoXY(int x, int y) {
  int sx = left_ + x - 1;
  int sy = top_ + y - 1;
  if (x < 1 || y < 1 || sx > right_ || sy > bottom_) return;
  cursorX_ = sx;
  cursorY_ = sy;
}

void Crt::Write(std::string_view text) {
  for (char c : text) {
    // Made unsigned, since characters above 127 may be negative as char.
    auto ch = static_cast<std::uint8_t>(c);
    switch (ch) {
      case 7:
        break;
      case 8:
        if (cursorX_ > left_) --cursorX_;
        break;
      case 10:
        // The column stays, which is why WriteLine sends CR as well.
        LineFeed();
        break;
      case 13:
        cursorX_ = left_;
        break;
      default:
        Put(ch);
    }
  }
  Changed();
}

void Crt::WriteLine(std::string_view text) {
  Write(text);
  Write("\r\n");
}

void Crt::Restore(const Cells& cells) {
  cells_ = cells;
  Changed();
}

void Crt::Restore(const Cells& cells, int x1, int y1, int x2, int y2) {
  if (x1 < 1 || y1 < 1 || x2 > kColumns || y2 > kRows || x1 > x2 || y1 > y2) return;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) cells_[Index(x, y)] = cells[Index(x, y)];
  Changed();
}

std::string Crt::Text(int x, int y, int count) const {
  std::string out;
  // Stops at the screen's edge, not the window's.
  for (int i = 0; i < count && x + i <= kColumns; ++i)
    out.push_back(static_cast<char>(cells_[Index(x + i, y)].ch));
  return out;
}

void Crt::Put(std::uint8_t ch) {
  cells_[Index(cursorX_, cursorY_)] = Cell{ch, attr_};
  // The wrap comes at once, so filling the window's bottom right cell already scrolls it.
  if (++cursorX_ > right_) {
    cursorX_ = left_;
    LineFeed();
  }
}

void Crt::LineFeed() {
  if (cursorY_ < bottom_) {
    ++cursorY_;
  } else {
    ScrollUp();
  }
}

void Crt::ScrollUp() {
  // Copied from the top down, so each row is read before it is overwritten.
  for (int y = top_; y < bottom_; ++y)
    for (int x = left_; x <= right_; ++x) cells_[Index(x, y)] = cells_[Index(x, y + 1)];
  for (int x = left_; x <= right_; ++x) cells_[Index(x, bottom_)] = Cell{' ', attr_};
}

void Crt::Changed() {
  ++revision_;
}

}  // namespace olm
