// The keyer's settings dialogs: speed, PTT delay, AUTO-CQ pause, sent
// exchange and the letters sent for digits; and the CQ / Search switch.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/session.h"
#include "screen/line_editor.h"

namespace olm {

// Digits, and a blank only in the last place, where it shortens the number.
bool PttDelayChar(unsigned char c, std::size_t position);
// The PTT delay's field: three places, typed in with the last one dropping
// out; the cursor stops on the last place for typing, and Right goes one past.
inline constexpr LineRules kPttDelayRules{.capacity = 3,
                                          .lastTyped = 3,
                                          .accepts = PttDelayChar,
                                          .cursorStop = 3,
                                          .rightLimit = 4,
                                          .endAt = 3,
                                          .backspaceUpTo = 3,
                                          .pad = ' ',
                                          .esc = EscKey::kEnds};

void SetRunMode(Session& session, RunMode runMode);
void EditAutoCqPause(Session& session);
void EditSpeed(Session& session);
void EditPttDelay(Session& session);
void EditSentExchange(Session& session);
void EditSendAsLetter(Session& session, char digit);

}  // namespace olm
