#include "setup/text_field.h"

#include <optional>

#include "console/pc_keys.h"
#include "screen/line_field.h"
#include "setup/setup_ui.h"

namespace olm {

namespace {

constexpr int kEditingBackground = 4, kDoneBackground = 1, kWhite = 15;

// The keys a screen decides on; nothing for the others.
std::optional<FieldKey> Decided(key::PcKey k) {
  if (k.extended) {
    switch (k.code) {
      case key::kShiftTab:
        return FieldKey::kBack;
      case key::kUp:
        return FieldKey::kUp;
      case key::kDown:
        return FieldKey::kDown;
      default:
        return std::nullopt;
    }
  }
  switch (k.code) {
    case key::kEnter:
    case key::kTab:
      return FieldKey::kNext;
    case key::kCtrlEnter:
      return FieldKey::kCtrlEnter;
    default:
      return std::nullopt;
  }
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

FieldKey EditTextField(Crt& crt, Keyboard& keys, TextField& field) {
  std::optional<FieldKey> decided;
  auto draw = [&] { DrawTextField(crt, field, true); };
  auto ends = [&](key::PcKey k) {
    decided = Decided(k);
    return decided.has_value();
  };
  EditLineField(crt, keys, field, draw, ends);
  return *decided;
}

}  // namespace olm
