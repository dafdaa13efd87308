// The main screen: its fixed layout and every pane drawn once.
#pragma once

#include "base/session.h"

namespace olm {

void DrawMainScreen(Session& session);

}  // namespace olm
