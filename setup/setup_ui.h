// The small pieces every set-up screen uses: what it works on, how it is
// left, and text written at a place of the title screen.
#pragma once

#include <string_view>

#include "base/contest_settings.h"
#include "console/crt.h"
#include "platform/keyboard.h"

namespace olm {

// What a set-up screen works on: the screen it draws on, the keys it reads
// and the settings it fills in. Nothing else of the program is in reach of a
// screen, so each can be run on its own.
struct SetupScreenParts {
  Crt& crt;
  Keyboard& keys;
  ContestSettings& contest;
};

// How a set-up screen was left: on to the next one, or back with Shift+Tab.
enum class ScreenExit { kNext, kBack };

// Restored set-up items (settings file and log header) from which Ctrl+Enter
// accepts the previous set-up: on the call sign and section screens, and on
// the others.
inline constexpr int kSomeRestoredItems = 5, kManyRestoredItems = 7;
// An accepted set-up is kept past the call sign screen only with this many.
inline constexpr int kAllRestoredItems = 9;

// Text at screen column x, row y on the given colours, written in the whole
// screen's window so that it never wraps or scrolls a box.
void WriteAt(Crt& crt, int x, int y, std::string_view text, int background, int foreground);

}  // namespace olm
