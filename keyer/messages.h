// The CW messages: loading, sending with macros, AUTO-CQ, the keyboard
// sender and the message editor.
#pragma once

#include <string_view>

#include "base/entry_cycle.h"
#include "base/logger.h"

namespace olm {

void LoadMessages(Logger& lg);
void SendMessage(Logger& lg, std::string_view text);
void HandleEnter(Logger& lg, EntryCycle& cycle);
void RunAutoCq(Logger& lg);
void RunKeyboardSender(Logger& lg);
void EditMessages(Logger& lg);

}  // namespace olm
