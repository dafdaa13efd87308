/*
 * Runs a field's editing loop: draw, read a key, offer it to the editor, and ask `ends` only about
 * keys that are not editing keys.
 */
#include "screen/line_field.h"

#include "platform/program_end.h"
#include "screen/pane.h"

namespace olm {

key::PcKey EditLine(Keyboard& keys, LineEditor& field, const std::function<void()>& draw,
                    const std::function<bool(key::PcKey)>& ends) {
  for (;;) {
    draw();
    key::PcKey k = ReadPcKey(keys);
    // A refused key counts as taken too, so it never reaches `ends`.
    if (field.Key(k) != LineKey::kNotEditing) continue;
    if (ends(k)) return k;
  }
}

key::PcKey EditLineField(Crt& crt, Keyboard& keys, LineEditor& field,
                         const std::function<void()>& draw,
                         const std::function<bool(key::PcKey)>& ends) {
  return EditLine(keys, field, draw, [&](key::PcKey k) {
    // Tested before the caller's `ends`, which therefore never sees Alt+X.
    if (k == key::PcKey{true, key::kAltX}) {
      ResetScreen(crt);
      EndProgram(0);
    }
    return ends(k);
  });
}

}  // namespace olm
