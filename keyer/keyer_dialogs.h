// The keyer's settings dialogs: speed, PTT delay, AUTO-CQ pause, sent
// exchange and the letters sent for digits; and the CQ / Search switch.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/counters.h"
#include "base/keyer_state.h"
#include "console/crt.h"
#include "panes/display.h"
#include "platform/keyboard.h"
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

bool SpeedChar(unsigned char c, std::size_t position);
// The speed's two places, typed over; Backspace only moves back.
inline constexpr LineRules kSpeedRules{.capacity = 2,
                                       .accepts = SpeedChar,
                                       .typing = Typing::kOverwrite,
                                       .cursorStop = 2,
                                       .rightLimit = 2,
                                       .endAt = 2,
                                       .backspace = BackspaceKey::kMovesLeft,
                                       .esc = EscKey::kEnds};

// A serial number, or a province in the first two places.
bool SentExchangeChar(unsigned char c, std::size_t position);
// The sent exchange's four places, typed over and padded with blanks.
inline constexpr LineRules kSentExchangeRules{.capacity = 4,
                                              .lastTyped = 4,
                                              .accepts = SentExchangeChar,
                                              .upperCase = true,
                                              .typing = Typing::kOverwrite,
                                              .rightLimit = 5,
                                              .pad = ' ',
                                              .esc = EscKey::kEnds};

// What a change of the run mode touches: the keyer's state and the status
// line that shows it.
struct KeyerShown {
  Crt& crt;
  const ColourScheme& scheme;
  KeyerState& keyer;
};

// CQ or Search, shown at once; only BLUE keeps a run mode.
void SetRunMode(const KeyerShown& shown, RunMode runMode);
// Each dialog asks on the status line, in the display's colours, and leaves
// the entry line's colours in force.
void EditAutoCqPause(Crt& crt, Keyboard& keyboard, const Display& display, KeyerState& keyer);
void EditSpeed(Crt& crt, Keyboard& keyboard, const Display& display, KeyerState& keyer);
void EditPttDelay(Crt& crt, Keyboard& keyboard, const Display& display, KeyerState& keyer);
void EditSentExchange(Crt& crt, Keyboard& keyboard, const Display& display, Counters& counters);
void EditSendAsLetter(Crt& crt, Keyboard& keyboard, const Display& display, KeyerState& keyer,
                      char digit);

}  // namespace olm
