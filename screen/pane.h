// Panes, frames and the function-key bar: the drawing helpers every screen uses.
#pragma once

#include <cstdint>

#include "console/crt.h"
#include "screen/colour_scheme.h"

namespace olm {

// Makes the rectangle the window in the given colours and clears it.
void OpenPane(Crt& crt, int x1, int y1, int x2, int y2, int background, int foreground);
// The same in one area's colours of the scheme.
void OpenPane(Crt& crt, int x1, int y1, int x2, int y2, const ColourScheme& scheme,
              SchemeColours colours);
// Makes one area's colours of the scheme the text colours; the window stays.
void UseColours(Crt& crt, const ColourScheme& scheme, SchemeColours colours);
// The whole screen, light grey on black.
void ResetScreen(Crt& crt);
// A frame inside the current window (coordinates relative to it): double top
// and left edges, single right and bottom edges.
void DrawFrame(Crt& crt, int x1, int y1, int x2, int y2, int colour);
// A three-row key box of the given inner width at the cursor.
void DrawKeyBox(Crt& crt, int width);
// The function-key bar on rows 23..25; with show false only its area is cleared.
void DrawKeyBar(Crt& crt, const ColourScheme& scheme, bool show);

}  // namespace olm
