// Alt+D's list of earlier contacts with the call in the entry field.
#pragma once

#include "app/session.h"

namespace olm {

void ShowPreviousContacts(Session& session);

}  // namespace olm
