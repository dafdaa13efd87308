#include "setup/text_field.h"

#include "setup/setup_ui.h"

namespace olm {

namespace {

constexpr int kEditingBackground = 4, kDoneBackground = 1, kWhite = 15;

// Edits one key; true when the key is one the screen decides on.
bool EditKey(TextField& f, key::PcKey k, FieldKey& decided) {
  if (k.extended) {
    switch (k.code) {
      case key::kLeft:
        if (f.cursor > 1) --f.cursor;
        break;
      case key::kRight:
        if (f.cursor <= f.text.size()) ++f.cursor;
        break;
      case key::kHome:
        f.cursor = 1;
        break;
      case key::kEnd:
        f.CursorToEnd();
        break;
      case key::kDel:
        if (f.cursor <= f.text.size()) f.text.erase(f.cursor - 1, 1);
        break;
      case key::kShiftTab:
        decided = FieldKey::kBack;
        return true;
      case key::kUp:
        decided = FieldKey::kUp;
        return true;
      case key::kDown:
        decided = FieldKey::kDown;
        return true;
      default:
        break;
    }
    return false;
  }
  switch (k.code) {
    case key::kEnter:
    case key::kTab:
      decided = FieldKey::kNext;
      return true;
    case key::kCtrlEnter:
      decided = FieldKey::kCtrlEnter;
      return true;
    case key::kBackspace:
      if (f.cursor > 1) f.text.erase(--f.cursor - 1, 1);
      return false;
    case key::kEsc:
      f.text.clear();
      f.cursor = 1;
      return false;
    default:
      break;
  }
  unsigned char c = k.code;
  if (f.raiseCase && c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
  if (!f.accepts(c) || f.cursor > f.lastInsert) return false;
  f.text.insert(f.cursor - 1, 1, static_cast<char>(c));
  ++f.cursor;
  if (f.text.size() > f.capacity) f.text.resize(f.capacity);
  return false;
}

}  // namespace

void DrawTextField(Crt& crt, const TextField& f, bool editing) {
  crt.Window(f.x1, f.row, f.x2, f.row);
  crt.TextBackground(editing ? kEditingBackground : kDoneBackground);
  crt.TextColor(kWhite);
  // The box's last column is never written (that would scroll it), so a text
  // longer than the box shifts left far enough to show the cursor.
  std::size_t width = static_cast<std::size_t>(f.x2 - f.x1 + 1);
  std::size_t cursor = editing ? f.cursor : 1;
  std::size_t shift = cursor + 1 > width ? cursor + 1 - width : 0;
  crt.GotoXY(1, 1);
  crt.Write(" ");
  crt.Write(std::string_view(f.text).substr(std::min(shift, f.text.size()), width - 2));
  crt.ClrEol();
  crt.GotoXY(static_cast<int>(cursor - shift) + 1, 1);
}

FieldKey EditTextField(Logger& lg, TextField& field) {
  for (;;) {
    DrawTextField(lg.crt, field, true);
    FieldKey decided{};
    if (EditKey(field, ReadSetupKey(lg), decided)) return decided;
  }
}

}  // namespace olm
