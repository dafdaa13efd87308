// The program entry both programs share: the Linux platform on the terminal,
// the run, and its end mapped to an exit code with the terminal restored.
#pragma once

#include <string>

#include "platform/platform.h"

namespace olm {

// 0 or the program's own exit code; 1 without a terminal, 2 after a fatal
// I/O error, 3 after an internal error, 128 + n after signal n. Errors are
// reported on standard error after the terminal is given back, a normal
// end's farewell on standard output.
int RunOnLinux(const char* programName, std::string dataDirectory, void (*run)(Platform&));

}  // namespace olm
