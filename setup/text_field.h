// The one-line text fields of the set-up screens (call sign, section, name,
// e-mail address and the address lines): a line editor in a box, with
// Alt+X ending the program.
#pragma once

#include "console/crt.h"
#include "platform/keyboard.h"
#include "screen/line_editor.h"

namespace olm {

struct TextField : LineEditor {
  // The box on the screen: columns x1..x2 of one row; the text starts after
  // one blank.
  int x1 = 1, x2 = 1, row = 1;
};

// The keys a screen decides on.
enum class FieldKey { kNext, kCtrlEnter, kBack, kUp, kDown };  // kNext: Enter or Tab

// Edits the field in its red box until one of the keys a screen decides on.
FieldKey EditTextField(Crt& crt, Keyboard& keys, TextField& field);
// Draws the field: on red while it is edited, on blue once its screen is left.
void DrawTextField(Crt& crt, const TextField& field, bool editing);

}  // namespace olm
