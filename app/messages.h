// The CW messages on the air: sending with macros, Enter in the sending
// styles and AUTO-CQ.
#pragma once

#include <string_view>

#include "app/session.h"
#include "base/entry_cycle.h"
#include "base/reaction.h"

namespace olm {

// Keys a message with its marks: "$" the own call, "@" the other station,
// "#" the sent number, "+" and "-" six steps faster or slower, a blank a word
// gap. PTT stays on at the end only while a queued command will follow.
void SendMessage(Session& session, EntryCycle& cycle, std::string_view text, bool pollKeys = true);
// The same for the message that closes the contact logged last: "@" and "#"
// are its call and its number, whatever the fresh entry holds meanwhile.
void SendClosingMessage(Session& session, EntryCycle& cycle, std::string_view text);
// Enter: in BLUE the message the entry calls for; in both styles the logging
// (LOG: the contact closes).
[[nodiscard]] Reaction HandleEnter(Session& session, EntryCycle& cycle);
// F10: message 10 again and again, a pause between, until a key stops it.
void RunAutoCq(Session& session, EntryCycle& cycle);

}  // namespace olm
