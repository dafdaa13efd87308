// The conversion of one Cabrillo log into an ADIF file, with its progress on
// the screen.
#pragma once

#include <string_view>

#include "adifconv/converter.h"

namespace olm {

// Reads inputName, writes baseName + ".adi" (replacing an existing one only
// when it is complete) and returns the number of contacts converted. When the
// input cannot be read it says so and ends the program.
int ConvertLog(Converter& cv, std::string_view inputName, std::string_view baseName);

}  // namespace olm
