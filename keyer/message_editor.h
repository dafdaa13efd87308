// The message editor (Alt+T): messages 1..14 edited in the right-hand column
// and saved to Texts.lst at once.
#pragma once

#include "base/logger.h"

namespace olm {

void EditMessages(Logger& lg);

}  // namespace olm
