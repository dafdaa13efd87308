// Finding the log the operator named, and the question before an existing
// ADIF file is replaced.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "adifconv/converter.h"

namespace olm {

// Sets baseName and inputName from the typed name, or ends the program
// (no such log, or the operator keeps an existing output).
void ChooseInputLog(Converter& cv, std::string typedName);
// Lets the operator pick one of the names (at most eight, sorted); Alt+X ends
// the program.
std::string PickLog(Converter& cv, const std::vector<std::string>& names);

}  // namespace olm
