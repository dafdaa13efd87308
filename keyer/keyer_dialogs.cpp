#include "keyer/keyer_dialogs.h"

namespace olm {

// Not built yet: these do nothing.
void SetRunMode(Logger&, std::uint8_t) {}
void ChangeSpeed(Logger&, int) {}
void ShowSendingStyle(Logger&, std::uint8_t) {}
void ShowKeyboardSenderLabel(Logger&, bool) {}
void EditAutoCqPause(Logger&) {}
void EditSpeed(Logger&) {}
void EditPttDelay(Logger&) {}
void EditSentExchange(Logger&) {}
void EditSendAsLetter(Logger&, char) {}

}  // namespace olm
