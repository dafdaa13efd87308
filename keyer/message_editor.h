// The message editor (Alt+T): messages 1..14 edited in the right-hand column
// and saved to Texts.lst at once.
#pragma once

#include "base/session.h"

namespace olm {

void EditMessages(Session& session);

}  // namespace olm
