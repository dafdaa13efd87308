#include "keyer/keyer_dialogs.h"

namespace olm {

// Not built yet: these do nothing.
void SetRunMode(Logger&, std::uint8_t) {}
void EditAutoCqPause(Logger&) {}
void EditSpeed(Logger&) {}
void EditPttDelay(Logger&) {}
void EditSentExchange(Logger&) {}
void EditSendAsLetter(Logger&, char) {}

}  // namespace olm
