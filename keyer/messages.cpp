#include "keyer/messages.h"

namespace olm {

// Not built yet: these do nothing.
void SendMessage(Logger&, std::string_view) {}
void HandleEnter(Logger&, EntryCycle&) {}
void RunAutoCq(Logger&) {}
void RunKeyboardSender(Logger&) {}

}  // namespace olm
