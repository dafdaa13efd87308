// The conversion of one Cabrillo log into an ADIF file, with its progress on
// the screen.
#pragma once

#include "adifconv/converter.h"

namespace olm {

// Reads cv.inputName, writes cv.baseName + ".adi" (replacing an existing one
// only once it is complete) and returns the number of contacts converted.
// When the input cannot be read it says so and ends the program.
int ConvertLog(Converter& cv);
// "<baseName> log is not found" on row 6 in the given colours for a second,
// then the end of the program.
[[noreturn]] void EndWithLogNotFound(Converter& cv, int background, int foreground);

}  // namespace olm
