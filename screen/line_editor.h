// The one-line text editor every text field is built on: a text, a 1-based
// cursor and the editing keys, with the field's own rules in a small table.
// It draws nothing and ends nothing: keys that are not editing keys go back
// to the field, which keeps its own drawing and its own ending rules.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <utility>

#include "console/pc_keys.h"

namespace olm {

// What a typed character does to the text.
enum class Typing {
  kInsertDropsLast,  // inserted at the cursor; a full text loses its last character
  kInsertWhileRoom,  // inserted at the cursor; refused while the text is full
  kOverwrite,        // replaces the character at the cursor, or is appended after the end
};

enum class BackspaceKey {
  kDeletesBefore,  // cursor left and the character there deleted
  kMovesLeft,      // cursor left, nothing deleted
};

enum class EscKey {
  kClears,  // the text is emptied and the cursor goes to 1
  kEnds,    // not an editing key: the field decides
};

// A field's rules. Positions are 1-based; 0 in `rightLimit` and `endAt` means
// "one past the text".
struct LineRules {
  static constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();

  std::size_t capacity = 0;          // the text is never longer
  std::size_t lastTyped = kNoLimit;  // typing is refused with the cursor after this
  // The characters that may be typed at a position (after upper-casing);
  // nullptr: any. Codes below 32 are never typed.
  bool (*accepts)(unsigned char c, std::size_t position) = nullptr;
  bool upperCase = false;  // lower-case letters are typed in upper case
  Typing typing = Typing::kInsertDropsLast;
  std::size_t cursorStop = kNoLimit;  // typing moves the cursor no further than this
  // Positions that hold fixed characters: typing moves the cursor past them.
  bool (*fixedAt)(std::size_t position) = nullptr;
  std::size_t rightLimit = 0;  // Right moves the cursor no further than this
  std::size_t endAt = 0;       // End puts the cursor here
  BackspaceKey backspace = BackspaceKey::kDeletesBefore;
  std::size_t backspaceUpTo = kNoLimit;  // Backspace does nothing with the cursor after this
  // When not 0: the text is padded with it to the capacity after each edit,
  // and "the text" ends at its first pad character.
  char pad = 0;
  EscKey esc = EscKey::kClears;
  bool delKey = true;  // false: Del is no editing key here
};

// What a key did.
enum class LineKey {
  kEdited,      // a character typed or deleted, or the text cleared
  kMoved,       // only the cursor moved
  kRefused,     // an editing key that can do nothing here
  kNotEditing,  // not an editing key: the field's own (Enter, Tab, Alt+X, ...)
};

struct LineEditor {
  LineEditor() = default;
  explicit LineEditor(const LineRules& fieldRules, std::string startText = {},
                      std::size_t startCursor = 1)
      : rules(fieldRules), text(std::move(startText)), cursor(startCursor) {}

  LineRules rules;
  std::string text;
  std::size_t cursor = 1;

  LineKey Key(key::PcKey k);
  // The editing operations, for fields that take them from their own keys.
  LineKey Type(unsigned char c);
  LineKey DeleteBefore();
  LineKey DeleteAt();
  LineKey Left();
  LineKey Right();
  LineKey Home();
  LineKey End();
  LineKey Clear();

  // The length of the text up to its first pad character.
  std::size_t Used() const;

 private:
  LineKey MoveTo(std::size_t position);
  void Pad();
  LineKey Edited();
};

}  // namespace olm
