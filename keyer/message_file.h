// Texts.lst: the CW messages read at start-up and written back by the editor.
#pragma once

#include "base/message_set.h"
#include "base/session.h"

namespace olm {

// Messages 1..14 from the first 14 lines (working folder first, then the
// shipped data). Without the file a window says so and offers Alt+X; the
// messages stay empty.
void LoadMessages(Session& session);
// The Ins message: message 5, a blank, message 2, cut to the message length.
void ComposeInsMessage(MessageSet& set);
// Rewrites Texts.lst in the working folder whole; a failure is a FatalIoError.
void WriteMessages(Session& session);

}  // namespace olm
