#include "clock/notes_window.h"

#include <string>

#include "core/text.h"
#include "log/working_log.h"
#include "platform/pc_keys.h"
#include "screen/toolkit/pane.h"

namespace olm {

void NotesWindow(Logger& lg) {
  Crt& crt = lg.crt;
  Keyboard& keys = lg.platform.keyboard;
  OpenPane(crt, 3, 22, 53, 22, lg.Scheme(0), 15);
  crt.Write(" NOTE:");
  crt.Window(10, 22, 53, 22);
  std::string note;
  bool saved = false;
  std::string prefix = PadRight(lg.state.callText, 12);
  std::size_t c = 1;
  for (bool done = false; !done;) {
    crt.ClrScr();
    crt.Write(note);
    crt.GotoXY(static_cast<int>(c), 1);
    std::uint8_t k = keys.ReadKey();
    if (k == 0) {
      switch (keys.ReadKey()) {
        case key::kAltX:
          done = true;
          break;
        case key::kHome:
          c = 1;
          break;
        case key::kEnd:
          c = note.size() + 1;
          break;
        case key::kLeft:
          if (c > 1) --c;
          break;
        case key::kRight:
          if (c <= note.size()) ++c;
          break;
        case key::kDel:
          if (c <= note.size()) note.erase(c - 1, 1);
          break;
        default:
          break;
      }
    } else if (k >= 32 && k <= 241) {
      if (c < 44) {
        note.insert(std::min(c - 1, note.size()), 1, static_cast<char>(k));
        if (note.size() > 43) note.resize(43);
        ++c;
      }
    } else if (k == key::kBackspace) {
      if (c > 1) note.erase(--c - 1, 1);
    } else if (k == key::kEnter || k == key::kCtrlEnter) {
      saved = true;
      done = true;
    } else if (k == key::kEsc) {
      done = true;
    }
  }
  if (saved && !note.empty()) {
    Files& files = lg.platform.files;
    std::string name = LogBaseName(lg) + ".NOT";
    auto notes = files.Append(name);
    if (!notes) notes = CreateOrFail(files, name);
    notes->WriteLine(prefix + note);
    notes->Close();
  }
  crt.Window(3, 22, 56, 22);
  crt.TextBackground(lg.Scheme(1));
  crt.TextColor(lg.Scheme(8));
  crt.Write(std::string(50, static_cast<char>(196)) + static_cast<char>(217));
  lg.EntryColours();
}

}  // namespace olm
