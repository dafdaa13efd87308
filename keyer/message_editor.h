// The message editor (Alt+T): messages 1..14 edited in the right-hand column
// and saved to Texts.lst at once.
#pragma once

#include "base/message_set.h"
#include "panes/check_pane.h"
#include "panes/display.h"
#include "platform/platform.h"

namespace olm {

// The provinces pane closes for the editor; afterwards the right-hand column
// holds the check pane under the help hint.
void EditMessages(Platform& platform, MessageSet& messages, Display& display,
                  const CallCheck& check);

}  // namespace olm
