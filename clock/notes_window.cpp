/*
 * Asks for a one-line note on a call and appends it to the contest's .NOT file, then redraws the
 * screen row it covered. The key that ends the editing decides whether anything is written, and an
 * empty note leaves the file untouched.
 */
#include "clock/notes_window.h"

#include <string>

#include "base/text.h"
#include "console/pc_keys.h"
#include "logfile/working_log.h"
#include "screen/line_editor.h"
#include "screen/line_field.h"
#include "screen/pane.h"

namespace olm {

namespace {

bool NoteChar(unsigned char c, std::size_t) {
  return c <= 241;
}

// Typed as it comes, not upper-cased; Esc leaves without saving.
constexpr LineRules kNoteRules{
    .capacity = 43, .lastTyped = 43, .accepts = NoteChar, .esc = EscKey::kEnds};

}  // namespace

void NotesWindow(Platform& platform, const ColourScheme& scheme, const ContestSettings& contest,
                 std::string_view call) {
  Crt& crt = platform.crt;
  OpenPane(crt, 3, 22, 53, 22, SchemeColour(scheme, SchemeEntry::kStatusBackground), 15);
  crt.Write(" NOTE:");
  // Columns 10 to 53 make 44, one more than the note's 43 characters, so the cursor has room after
  // a full line.
  crt.Window(10, 22, 53, 22);
  LineEditor note{kNoteRules};
  // A shorter call is filled up to 12 characters, so its note starts in column 13.
  std::string prefix = PadRight(call, 12);
  auto draw = [&] {
    crt.ClrScr();
    crt.Write(note.text);
    crt.GotoXY(static_cast<int>(note.cursor), 1);
  };
  auto saves = [](key::PcKey k) {
    return k == key::PcKey{false, key::kEnter} || k == key::PcKey{false, key::kCtrlEnter};
  };
  auto ends = [&](key::PcKey k) {
    return saves(k) || k == key::PcKey{false, key::kEsc} || k == key::PcKey{true, key::kAltX};
  };
  const bool saved = saves(EditLine(platform.keyboard, note, draw, ends));
  if (saved && !note.text.empty()) {
    Files& files = platform.files;
    std::string name = LogBaseName(contest) + ".NOT";
    // Appending comes first to keep earlier notes; the file is created only when that gives
    // nothing.
    auto notes = files.Append(name, LinkUse::kFollow);
    if (!notes) notes = CreateOrFail(files, name);
    notes->WriteLine(prefix + note.text);
    notes->Close();
  }
  // The 51 characters written below fill columns 3 to 53; the window reaches 56 so that the last
  // one does not hit its edge and wrap.
  crt.Window(3, 22, 56, 22);
  UseColours(crt, scheme, kPaneColours);
  crt.Write(std::string(50, static_cast<char>(196)) + static_cast<char>(217));
  UseColours(crt, scheme, kEntryColours);
}

}  // namespace olm
