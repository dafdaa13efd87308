// The way out of a program's run: whatever ends it (see program_errors.h),
// the outputs are let go first.
#pragma once

#include "platform/program_errors.h"

namespace olm {

struct Platform;

// Runs a program's body so that every way out of it (the end, a fatal error,
// a termination signal, an internal error) first puts the keyer lines to idle,
// lets their device go and silences the speaker; the way out then goes on.
void RunReleasingOutputs(Platform& platform, void (*body)(Platform&));

}  // namespace olm
