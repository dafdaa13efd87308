// The converter's full-screen run.
#pragma once

#include "platform/platform.h"

namespace olm {

// The program's whole run: asks for the log, converts it and ends the program
// with exit code 0 (a failed write is a FatalIoError).
[[noreturn]] void RunConverter(Platform& platform);

}  // namespace olm
