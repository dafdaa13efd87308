// The 80x25 text screen as the program sees it: cells of a code-page-437
// character and a colour attribute, one current window, a text colour, a
// background colour and a window-relative cursor. Pure logic; a terminal
// backend shows it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace olm {

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;  // background in bits 4..6, text colour in bits 0..3

  int Foreground() const { return attr & 0x0F; }
  int Background() const { return (attr >> 4) & 0x07; }
  bool operator==(const Cell&) const = default;
};

// Told when a long operation has drawn its progress, so a backend can show it
// although the program does not wait.
class CrtObserver {
 public:
  virtual ~CrtObserver() = default;
  virtual void CrtProgress() = 0;
};

class Crt {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 25;

  Crt();

  // Screen coordinates, 1-based. An invalid rectangle is ignored; a valid one
  // becomes the window with the cursor at its top left.
  void Window(int x1, int y1, int x2, int y2);
  void TextColor(int colour);       // 0..15
  void TextBackground(int colour);  // only the low three bits count
  void ClrScr();                    // the window to the background; cursor to (1,1)
  void ClrEol();                    // from the cursor to the window's right edge
  void GotoXY(int x, int y);        // window-relative; outside the window it is ignored
  int WhereX() const { return cursorX_ - left_ + 1; }
  int WhereY() const { return cursorY_ - top_ + 1; }

  // Writes code-page-437 text at the cursor. CR returns to the window's left
  // edge, LF moves down a row, BS moves left, BEL is ignored; a character
  // written in the last column wraps, and moving past the last row scrolls.
  void Write(std::string_view text);
  void WriteLine(std::string_view text = {});

  int TextAttr() const { return attr_; }
  int WindowLeft() const { return left_; }
  int WindowTop() const { return top_; }
  int WindowRight() const { return right_; }
  int WindowBottom() const { return bottom_; }

  const Cell& At(int x, int y) const { return cells_[Index(x, y)]; }
  // Every cell, taken before a window that covers what it shows and put back
  // once the window has gone; the window, colours and cursor stay as they are.
  using Cells = std::array<Cell, kColumns * kRows>;
  const Cells& Screen() const { return cells_; }
  void Restore(const Cells& cells);
  // Only the rectangle's cells (screen coordinates): a window over part of
  // the screen, while what is drawn around it goes on.
  void Restore(const Cells& cells, int x1, int y1, int x2, int y2);
  // The characters of row y from column x, count cells long.
  std::string Text(int x, int y, int count) const;
  int CursorColumn() const { return cursorX_; }  // screen coordinates
  int CursorRow() const { return cursorY_; }

  // Counts the changes of cells; cursor moves do not count.
  std::uint64_t Revision() const { return revision_; }
  void SetObserver(CrtObserver* observer) { observer_ = observer; }
  // A long operation's progress is drawn whole and may be shown now. Without
  // it the screen is shown only when the program waits.
  void ShowProgress() {
    if (observer_ != nullptr) observer_->CrtProgress();
  }

 private:
  static int Index(int x, int y) { return (y - 1) * kColumns + (x - 1); }
  void Put(std::uint8_t ch);
  void LineFeed();
  void ScrollUp();
  void Changed();

  Cells cells_;
  int left_ = 1, top_ = 1, right_ = kColumns, bottom_ = kRows;
  int cursorX_ = 1, cursorY_ = 1;
  std::uint8_t attr_ = 0x07;
  std::uint64_t revision_ = 0;
  CrtObserver* observer_ = nullptr;
};

// Code-page-437 characters the program draws with.
namespace cp437 {
inline constexpr char kArrowUp = 24;
inline constexpr char kArrowDown = 25;
inline constexpr char kFullBlock = static_cast<char>(219);
inline constexpr char kLowerHalfBlock = static_cast<char>(220);
inline constexpr char kUpperHalfBlock = static_cast<char>(223);
}  // namespace cp437

}  // namespace olm
