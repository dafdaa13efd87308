// Alt+K, the keyboard sender: typed characters go straight onto the air, with
// the message keys and the speed keys bound beside them.
#pragma once

#include "app/session.h"
#include "base/entry_cycle.h"
#include "base/reaction.h"

namespace olm {

// What the keyboard sender hands up to the program around it.
struct KeyboardSenderCommands {
  void (*confirmExit)(Session&);  // Alt+Q, Alt+X
};

// Runs until Alt+K again, or until "+" has closed a complete contact: LOG,
// the cycle then logs it.
[[nodiscard]] Reaction RunKeyboardSender(Session& session, EntryCycle& cycle,
                                         const KeyboardSenderCommands& commands);

}  // namespace olm
