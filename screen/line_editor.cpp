/*
 * Turns one key at a time into a change of a text and its 1-based cursor, steered by the field's
 * rules. Key sorts the codes: extended ones go to the cursor moves and Del, the others to
 * Backspace, Esc or Type. Operations that change the text end in Edited, which pads it again
 * before reporting the change.
 */
#include "screen/line_editor.h"

#include <algorithm>

#include "console/pc_keys.h"

namespace olm {

LineKey LineEditor::Key(key::PcKey k) {
  if (k.extended) {
    switch (k.code) {
      case key::kLeft:
        return Left();
      case key::kRight:
        return Right();
      case key::kHome:
        return Home();
      case key::kEnd:
        return End();
      case key::kDel:
        return rules.delKey ? DeleteAt() : LineKey::kNotEditing;
      default:
        return LineKey::kNotEditing;
    }
  }
  if (k.code == key::kBackspace) return DeleteBefore();
  if (k.code == key::kEsc) return rules.esc == EscKey::kClears ? Clear() : LineKey::kNotEditing;
  // Enter (13) and Tab (9) go back to the field here.
  if (k.code < ' ') return LineKey::kNotEditing;
  return Type(k.code);
}

LineKey LineEditor::Type(unsigned char c) {
  if (rules.upperCase) c = key::UpperCase(c);
  if (cursor > rules.lastTyped || (rules.accepts && !rules.accepts(c, cursor))) {
    return LineKey::kRefused;
  }
  Pad();  // a padded text is typed over whole
  if (rules.typing == Typing::kOverwrite) {
    // With "AB" and the cursor at 2, typing C gives "AC"; at 3 it gives "ABC" while there is room.
    if (cursor <= text.size()) {
      text[cursor - 1] = static_cast<char>(c);
    } else if (text.size() < rules.capacity) {
      text.push_back(static_cast<char>(c));
    } else {
      return LineKey::kRefused;
    }
  } else {
    if (rules.typing == Typing::kInsertWhileRoom && text.size() >= rules.capacity) {
      return LineKey::kRefused;
    }
    // The cursor can stand beyond the end of the text, where an insert would throw, so the place
    // is held to the end. With capacity 3, X typed at 2 in "ABC" gives "AXBC", cut to "AXB".
    text.insert(std::min(cursor - 1, text.size()), 1, static_cast<char>(c));
    if (text.size() > rules.capacity) text.resize(rules.capacity);
  }
  // The skip over fixed positions comes after the stop and can pass it; `fixedAt` must turn false
  // at some later position or the loop never ends.
  if (cursor < rules.cursorStop) ++cursor;
  while (rules.fixedAt && rules.fixedAt(cursor)) ++cursor;
  return Edited();
}

LineKey LineEditor::DeleteBefore() {
  if (cursor <= 1 || cursor > rules.backspaceUpTo) return LineKey::kRefused;
  --cursor;
  if (rules.backspace == BackspaceKey::kMovesLeft) return LineKey::kMoved;
  if (cursor <= text.size()) text.erase(cursor - 1, 1);
  return Edited();
}

LineKey LineEditor::DeleteAt() {
  if (cursor > text.size()) return LineKey::kRefused;
  text.erase(cursor - 1, 1);
  return Edited();
}

LineKey LineEditor::Left() {
  if (cursor <= 1) return LineKey::kRefused;
  return MoveTo(cursor - 1);
}

LineKey LineEditor::Right() {
  std::size_t limit = rules.rightLimit != 0 ? rules.rightLimit : text.size() + 1;
  if (cursor >= limit) return LineKey::kRefused;
  return MoveTo(cursor + 1);
}

LineKey LineEditor::Home() {
  return MoveTo(1);
}

LineKey LineEditor::End() {
  return MoveTo(rules.endAt != 0 ? rules.endAt : Used() + 1);
}

LineKey LineEditor::Clear() {
  text.clear();
  cursor = 1;
  return Edited();
}

std::size_t LineEditor::Used() const {
  // Without a pad character in the text, find gives npos and the minimum turns that into the whole
  // length.
  return rules.pad != 0 ? std::min(text.find(rules.pad), text.size()) : text.size();
}

LineKey LineEditor::MoveTo(std::size_t position) {
  cursor = position;
  return LineKey::kMoved;
}

void LineEditor::Pad() {
  if (rules.pad != 0 && text.size() < rules.capacity) text.resize(rules.capacity, rules.pad);
}

LineKey LineEditor::Edited() {
  Pad();
  return LineKey::kEdited;
}

}  // namespace olm
