// A contact closed by a key ('+', '-', a logging Enter): the key says the
// contact closes (`CloseContact` returns LOG) and the entry cycle logs it at
// once, so that the keys typed while its message goes out begin the next
// contact; the message follows, about the contact it closes.
#pragma once

#include <cstdint>
#include <optional>

#include "base/contest_settings.h"
#include "base/entry_completeness.h"
#include "base/entry_cycle.h"
#include "base/reaction.h"
#include "entry/typed_call.h"
#include "keyer/keyer_dialogs.h"
#include "platform/speaker.h"

namespace olm {

// '+' or '-' with a plausible call: a call alone takes the remembered
// province (`queued`: whenever there is one; else only into a field never
// typed in, as the key pressed on its own does).
void FillCallOnly(const TypedCall& typed, RunMode runMode, bool queued);

// What an Enter on a complete entry with a plausible call closes it with:
// BLUE's message after an exchange was sent (message 2 in search, 11 in CQ),
// none in GOLD; nothing when this Enter does not log. `sentCount`: the
// exchange messages sent to the station so far.
std::optional<ClosingMessage> EnterClosing(EntryFill fill, SendingStyle style, Mode mode,
                                           std::uint8_t sentCount);

// The contact closes: LOG. Where a message is keyed (CW, not a paper log) it
// waits for the fresh entry; otherwise its state changes are made now.
[[nodiscard]] Reaction CloseContact(const KeyerShown& shown, const ContestSettings& contest,
                                    EntryCycle& cycle, ClosingMessage closing);

// The state a closing message leaves: the exchange state, and Search after it.
void MakeClosingChanges(const KeyerShown& shown, const ClosingMessage& closing);

// Stops the message on the air, as Esc does, and drops what waits to be sent
// after it: the queued command and a closing message (whose contact stays
// logged).
void StopTheAir(const KeyerShown& shown, Speaker& speaker, EntryCycle& cycle);

}  // namespace olm
