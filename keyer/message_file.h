// Texts.lst: the CW messages read at start-up and written back by the editor.
#pragma once

#include "base/message_set.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace olm {

// Messages 1..14 from the first 14 lines (working folder first, then the
// shipped data). Without the file a window says so and offers Alt+X; the
// messages stay empty.
void LoadMessages(Platform& platform, MessageSet& set);
// The Ins message: message 5, a blank, message 2, cut to the message length.
void ComposeInsMessage(MessageSet& set);
// Rewrites Texts.lst in the working folder whole; a failure is a FatalIoError.
void WriteMessages(Files& files, const MessageSet& set);

}  // namespace olm
