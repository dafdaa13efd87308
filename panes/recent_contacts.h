// The pane of the last seven contacts.
#pragma once

#include <string>
#include <string_view>

#include "base/qso_store.h"
#include "console/crt.h"
#include "screen/colour_scheme.h"

namespace olm {

// A contact that another position of the station logged shows that
// position's name (its first two characters) before the call.
void ShowRecentContacts(Crt& crt, const ColourScheme& scheme, const QsoStore& qsos);
// The 49-column row of a stored contact, as the pane and the log editor show it.
std::string DisplayRow(std::string_view compactQso);

}  // namespace olm
