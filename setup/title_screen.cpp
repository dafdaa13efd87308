#include "setup/title_screen.h"

namespace olm {

// Not built yet: these do nothing.
void ShowTitleScreen(Logger&) {}
void ShowAboutPanel(Logger&) {}

}  // namespace olm
