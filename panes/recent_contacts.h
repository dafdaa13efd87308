// The pane of the last seven contacts.
#pragma once

#include <string>

#include "base/session.h"

namespace olm {

void ShowRecentContacts(Session& session);
// The 49-column row of a stored contact, as the pane and the log editor show it.
std::string DisplayRow(std::string_view compactQso);

}  // namespace olm
