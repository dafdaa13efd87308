// Alt+D's list of earlier contacts with the call in the entry field.
#pragma once

#include "base/session.h"

namespace olm {

void ShowPreviousContacts(Session& session);

}  // namespace olm
