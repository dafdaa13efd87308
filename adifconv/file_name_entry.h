// The converter's start screen and its file-name field.
#pragma once

#include <string>
#include <string_view>

#include "adifconv/converter.h"

namespace olm {

void ShowStartScreen(Converter& cv);
// Edits the name field until Enter with a name in it; Alt+X ends the program.
std::string EnterFileName(Converter& cv);
// Shows a name in the name field.
void ShowFileName(Converter& cv, std::string_view name);
// A file name as the screen can show it: at most 12 characters, control
// characters as "?".
std::string ScreenName(std::string_view name);

}  // namespace olm
