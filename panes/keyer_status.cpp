#include "panes/keyer_status.h"

namespace olm {

// Not built yet: these do nothing.
void ShowSendingStyle(Logger&, std::uint8_t) {}
void ShowKeyboardSenderLabel(Logger&, bool) {}
void ChangeSpeed(Logger&, Step) {}

}  // namespace olm
