// The entry line's character keys: their binding table and handlers, the Del
// and cursor keys and the call-sign check done before logging.
#pragma once

#include <cstdint>

#include "base/contest_settings.h"
#include "base/dxcc_table.h"
#include "base/entry_line.h"
#include "base/keyer_state.h"
#include "base/reaction.h"
#include "base/score_counters.h"
#include "console/crt.h"
#include "entry/typed_call.h"
#include "panes/check_pane.h"
#include "panes/display.h"
#include "platform/speaker.h"

namespace olm {

// The keys the main loop hands the entry line's table: the characters '/'
// to 'Z', the blank, Tab, Ctrl+C and Ctrl+S.
bool IsEntryKey(std::uint8_t code);
// What the entry line's keys touch: the line and its screen, the display's
// switch of the needed bands, what the typed call is resolved in and shown
// with, and the keyer (the sidetone under CW, the stop, the speaker it
// silences).
struct EntryKeys {
  Crt& crt;
  Display& display;
  EntryLine& entry;
  const DxccTable& dxcc;
  const ScoreCounters& score;
  const ContestSettings& contest;  // the sidetone switches under CW only
  KeyerState& keyer;
  Speaker& speaker;

  TypedCall Call() const { return {crt, display, dxcc, score, entry}; }
};
// The entry line's reaction to a character code (upper case), from its
// binding table; a code it does not bind does nothing. Also taken while a
// message is on the air and between AUTO-CQ calls.
Reaction TypeEntryKey(EntryKeys keys, std::uint8_t code);
// Whether the table binds the code: what it leaves is the main loop's.
bool EntryTableBinds(std::uint8_t code);
// The one place a reaction is shown: the check pane follows a changed call.
void ApplyReaction(Crt& crt, const Display& display, const CallCheck& check, Reaction reaction);
// Del: the character at the cursor; the check pane follows a changed call.
void DeleteAtCursor(Crt& crt, const Display& display, const CallCheck& check);
// The same without the check pane; true when the call changed.
bool DeleteInCurrentField(Crt& crt, EntryLine& entry);
// A call of three or more characters is resolved and the cursor moves to the
// exchange, filled from the remembered province when untouched.
void MoveToExchangeField(const TypedCall& call);
// Alt+W: both fields and their screen areas cleared, the cursor at the start
// of the call.
void ClearEntryFields(Crt& crt, const Display& display, EntryLine& entry);
// Home, Left, Right and End in the current field.
void MoveEntryCursor(EntryLine& entry, std::uint8_t scan);

// A call needs a letter and a digit (or '?'); when it has not, "CALL?" shows.
bool ValidateCall(Crt& crt, const ColourScheme& scheme, const EntryLine& entry);

// The call field (20..32) and the exchange field (38..42) of row 21.
void SelectCallField(Crt& crt);
void SelectExchangeField(Crt& crt);

}  // namespace olm
