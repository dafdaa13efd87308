// The CW messages on the air: sending with macros, Enter in the sending
// styles, AUTO-CQ and the keyboard sender.
#pragma once

#include <string_view>

#include "base/entry_cycle.h"
#include "base/logger.h"

namespace olm {

void SendMessage(Logger& lg, std::string_view text);
void HandleEnter(Logger& lg, EntryCycle& cycle);
void RunAutoCq(Logger& lg);
void RunKeyboardSender(Logger& lg);

}  // namespace olm
