#include "log/recent_contacts.h"

namespace olm {

// Not built yet: these do nothing.
void ShowRecentContacts(Logger&) {}

}  // namespace olm
