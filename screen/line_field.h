// A line editor on the screen, edited key by key until a key that is no
// editing key ends it.
#pragma once

#include <functional>

#include "console/crt.h"
#include "platform/keyboard.h"
#include "screen/line_editor.h"

namespace olm {

// Before every key `draw` shows the field with its cursor; `ends` says
// whether a key the editor did not take ends the editing. Gives that key.
key::PcKey EditLine(Keyboard& keys, LineEditor& field, const std::function<void()>& draw,
                    const std::function<bool(key::PcKey)>& ends);

// The same in a box before the contest, where Alt+X restores the screen and
// ends the program, as on every screen that edits a line there.
key::PcKey EditLineField(Crt& crt, Keyboard& keys, LineEditor& field,
                         const std::function<void()>& draw,
                         const std::function<bool(key::PcKey)>& ends);

}  // namespace olm
