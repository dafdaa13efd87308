#include "setup/settings_file.h"

namespace olm {

// Not built yet: these do nothing.
void ReadSettingsFile(Logger&) {}
void WriteSettingsFile(Logger&) {}

}  // namespace olm
