// The one-line text editor of the set-up screens (call sign, section, name,
// e-mail address and the address lines): typing inserts at the cursor,
// Backspace, Del, Left, Right, Home, End and Esc edit, Alt+X ends the program.
#pragma once

#include <cstddef>
#include <string>

#include "core/logger.h"

namespace olm {

struct TextField {
  // The box on the screen: columns x1..x2 of one row; the text starts after
  // one blank.
  int x1 = 1, x2 = 1, row = 1;
  std::size_t capacity = 64;    // a longer text loses its last characters
  std::size_t lastInsert = 43;  // typing is refused with the cursor after this position
  bool (*accepts)(unsigned char) = nullptr;
  bool raiseCase = false;  // lower-case letters are typed in upper case
  std::string text;
  std::size_t cursor = 1;  // 1-based, at most one place after the last character

  void CursorToEnd() { cursor = text.size() + 1; }
};

// The keys a screen decides on.
enum class FieldKey { kNext, kCtrlEnter, kBack, kUp, kDown };  // kNext: Enter or Tab

// Edits the field in its red box until one of the keys a screen decides on.
FieldKey EditTextField(Logger& lg, TextField& field);
// Draws the field: on red while it is edited, on blue once its screen is left.
void DrawTextField(Crt& crt, const TextField& field, bool editing);

}  // namespace olm
