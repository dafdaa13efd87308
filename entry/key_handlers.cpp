/*
 * Edits the call and exchange fields of the entry line and turns character keys into reactions.
 * TypeEntryKey looks a code up in a table built at compile time and runs its handler, which
 * changes the entry line, the screen or the keyer and returns what is left for the caller to act
 * on. The current field is edited through a LineEditor made from the entry line and stored back.
 * The flag exchangeUntouched, shared by the handlers, decides whether an empty exchange may be
 * filled with its default.
 */
#include "entry/key_handlers.h"

#include <array>
#include <string>

#include "base/entry_line.h"
#include "base/key_binding.h"
#include "console/pc_keys.h"
#include "entry/typed_call.h"
#include "panes/check_pane.h"
#include "refdata/dxcc.h"
#include "screen/colours.h"
#include "screen/line_editor.h"
#include "screen/pane.h"

namespace olm {

namespace {

void RewriteCallField(Crt& crt, const EntryLine& entry) {
  SelectCallField(crt);
  crt.ClrScr();
  crt.Write(entry.callText);
}

void RewriteExchangeField(Crt& crt, const EntryLine& entry) {
  SelectExchangeField(crt);
  crt.ClrScr();
  crt.Write(entry.exchangeText);
}

// The key-handler table picks the characters; a full field drops its last one.
constexpr LineRules kCallFieldRules{.capacity = 12, .lastTyped = 12};
// By the columns given for the two fields, 20..32 and 38..42, each window is one wider than its
// capacity, so the cursor can stand behind a full text.
constexpr LineRules kExchangeFieldRules{.capacity = 4, .lastTyped = 4};

// The editor is built from the field's text and cursor; an edit reaches the entry line when
// StoreField writes it back.
LineEditor CurrentField(const EntryLine& entry) {
  if (entry.currentField == EntryField::CALL)
    return LineEditor(kCallFieldRules, entry.callText.Str(), entry.cursorPos);
  return LineEditor(kExchangeFieldRules, entry.exchangeText.Str(), entry.cursorPos);
}

// Writes to whichever field is current, so currentField must not change between CurrentField and
// this call.
void StoreField(EntryLine& entry, const LineEditor& field) {
  if (entry.currentField == EntryField::CALL) {
    entry.callText = field.text;
  } else {
    entry.exchangeText = field.text;
  }
  entry.cursorPos = static_cast<std::uint8_t>(field.cursor);
}

}  // namespace

void SelectCallField(Crt& crt) {
  SelectEntryWindow(crt, kCallWindow);
}
void SelectExchangeField(Crt& crt) {
  SelectEntryWindow(crt, kExchangeWindow);
}

namespace {

Reaction InsertCharacter(EntryKeys& keys, key::PcKey k) {
  EntryLine& entry = keys.entry;
  LineEditor field = CurrentField(entry);
  if (field.Type(k.code) != LineKey::kEdited) return Reaction::NONE;
  StoreField(entry, field);
  if (entry.currentField == EntryField::CALL) {
    RewriteCallField(keys.crt, entry);
    return Reaction::CALL_CHANGED;
  }
  RewriteExchangeField(keys.crt, entry);
  keys.crt.GotoXY(entry.cursorPos, 1);
  // From now on the default may not fill the exchange, even if the operator deletes all of it
  // again.
  entry.exchangeUntouched = false;
  return Reaction::NONE;
}

Reaction DeleteBackward(EntryKeys& keys, key::PcKey) {
  EntryLine& entry = keys.entry;
  LineEditor field = CurrentField(entry);
  bool deleted = field.DeleteBefore() == LineKey::kEdited;
  // Stored before the branch below can switch currentField; later, the exchange text would land in
  // the call.
  StoreField(entry, field);
  Reaction reaction = Reaction::NONE;
  if (entry.currentField == EntryField::CALL) {
    if (deleted) {
      RewriteCallField(keys.crt, entry);
      reaction = Reaction::CALL_CHANGED;
    }
  } else if (deleted) {
    RewriteExchangeField(keys.crt, entry);
    entry.exchangeUntouched = false;
  } else {
    // Nothing stood before the cursor in the exchange, so the key steps back to the end of the
    // call. Setting exchangeUntouched again lets the next move to the exchange offer the default
    // if the field is empty.
    entry.currentField = EntryField::CALL;
    entry.cursorPos = static_cast<std::uint8_t>(entry.callText.Length() + 1);
    SelectCallField(keys.crt);
    entry.exchangeUntouched = true;
  }
  keys.crt.GotoXY(entry.cursorPos, 1);
  return reaction;
}

Reaction SwitchField(EntryKeys& keys, key::PcKey) {
  EntryLine& entry = keys.entry;
  if (entry.currentField == EntryField::CALL) {
    // The call is resolved before exchangeDefault is read below.
    ResolveTypedCall(keys.Call());
    entry.currentField = EntryField::EXCHANGE;
    SelectExchangeField(keys.crt);
    if (entry.exchangeUntouched && entry.exchangeText.Empty())
      entry.exchangeText = entry.exchangeDefault;
    entry.exchangeUntouched = false;
    keys.crt.Write(entry.exchangeText);
    // The cursor goes behind the last character: an exchange of three characters puts it in column
    // 4, an empty one in column 1.
    entry.cursorPos = static_cast<std::uint8_t>(entry.exchangeText.Length() + 1);
  } else {
    entry.currentField = EntryField::CALL;
    entry.cursorPos = static_cast<std::uint8_t>(entry.callText.Length() + 1);
    SelectCallField(keys.crt);
  }
  keys.crt.GotoXY(entry.cursorPos, 1);
  return Reaction::NONE;
}

Reaction ToggleNeededMult(EntryKeys& keys, key::PcKey) {
  Crt& crt = keys.crt;
  Display& display = keys.display;
  crt.Window(80, 21, 80, 22);
  crt.TextBackground(SchemeColour(display.scheme, SchemeEntry::kStatusBackground));
  if (display.neededMultShown) {
    display.neededMultShown = false;
    crt.ClrScr();
  } else {
    display.neededMultShown = true;
    crt.TextColor(kLightGreen);
    crt.Write(std::string(1, cp437::kArrowUp));
  }
  // Brings the entry colours back, so that later writing on the entry line does not take the
  // arrow's green or the status background.
  UseColours(crt, display.scheme, kEntryColours);
  return Reaction::NONE;
}

Reaction ToggleSound(EntryKeys& keys, key::PcKey) {
  // In other modes the key is accepted but changes nothing.
  if (keys.contest.mode == Mode::CW) keys.keyer.soundOn = !keys.keyer.soundOn;
  return Reaction::NONE;
}

Reaction StopSending(EntryKeys& keys, key::PcKey) {
  keys.keyer.stopRequested = true;
  // Silences the tone at once, while stopRequested is left for the sending side to notice.
  keys.speaker.NoSound();
  return Reaction::NONE;
}

// A key that queues the command sent once the message on the air is out.
template <PendingCommand command>
Reaction Queue(EntryKeys&, key::PcKey) {
  return Queued(command);
}

// The result of ClosingKeyOf is dereferenced without a test, so a key may be bound to this handler
// only if ClosingKeyOf knows it.
Reaction QueueClosing(EntryKeys&, key::PcKey k) {
  return Queued(*ClosingKeyOf(k.code));
}

using EntryBinding = Binding<EntryKeys>;

constexpr auto kEntryKeys = [] {
  constexpr EntryBinding kKeys[] = {
      {Plain(key::kCtrlC), ToggleNeededMult},
      {Plain(key::kBackspace), DeleteBackward},
      {Plain(key::kTab), SwitchField},
      {Plain(' '), SwitchField},
      {Plain(key::kEnter), QueueClosing},
      {Plain(key::kCtrlS), ToggleSound},
      {Plain(key::kEsc), StopSending},
      {Plain('+'), QueueClosing},
      {Plain('='), QueueClosing},
      {Plain('-'), QueueClosing},
      {Plain('_'), QueueClosing},
      {Plain('"'), Queue<PendingCommand::MESSAGE_14>},
      {Plain(','), Queue<PendingCommand::MESSAGE_14>},
      {Plain('`'), Queue<PendingCommand::MESSAGE_14>},
      {Plain('~'), Queue<PendingCommand::MESSAGE_14>},
      {Plain('\\'), Queue<PendingCommand::BACKSLASH>},
      {Plain('|'), Queue<PendingCommand::BACKSLASH>},
  };
  // The characters of a call and an exchange: '/' to '9', '?' and the letters.
  constexpr std::size_t kTyped = ('9' - '/' + 1) + 1 + ('Z' - 'A' + 1);
  // Sized for 17 fixed rows and 38 typed characters (11 from '/' to '9', '?' and 26 letters), 55
  // in all. Adding a typed character means raising kTyped too: a row past the end does not
  // compile.
  std::array<EntryBinding, std::size(kKeys) + kTyped> rows{};
  std::size_t n = 0;
  for (const EntryBinding& row : kKeys) rows[n++] = row;
  auto typed = [&](int code) {
    rows[n++] = {Plain(static_cast<std::uint8_t>(code)), InsertCharacter};
  };
  for (int c = '/'; c <= '9'; ++c) typed(c);
  typed('?');
  for (int c = 'A'; c <= 'Z'; ++c) typed(c);
  return rows;
}();

}  // namespace

// The range '/' to 'Z' is wider than the table: ':' passes here, yet TypeEntryKey finds no row for
// it and returns NONE. Backspace, Enter and Esc are the other way round, bound in the table but
// not accepted here.
bool IsEntryKey(std::uint8_t code) {
  return code == key::kCtrlC || code == key::kTab || code == key::kCtrlS || code == ' ' ||
         (code >= '/' && code <= 'Z');
}

bool EntryTableBinds(std::uint8_t code) {
  for (const EntryBinding& row : kEntryKeys)
    if (row.key == Plain(code)) return true;
  return false;
}

Reaction TypeEntryKey(EntryKeys keys, std::uint8_t code) {
  const EntryBinding* row = Find(kEntryKeys, keys, Plain(code));
  // The handler is given the key of its row, as InsertCharacter and QueueClosing serve many rows
  // and tell them apart by the code.
  return row ? row->run(keys, row->key) : Reaction::NONE;
}

void ApplyReaction(Crt& crt, const Display& display, const CallCheck& check, Reaction reaction) {
  if (Has(reaction, Reaction::CALL_CHANGED)) ShowCheckPane(crt, display, check);
}

bool DeleteInCurrentField(Crt& crt, EntryLine& entry) {
  LineEditor field = CurrentField(entry);
  field.DeleteAt();
  StoreField(entry, field);
  if (entry.currentField == EntryField::CALL) {
    RewriteCallField(crt, entry);
    return true;
  }
  RewriteExchangeField(crt, entry);
  crt.GotoXY(entry.cursorPos, 1);
  return false;
}

void DeleteAtCursor(Crt& crt, const Display& display, const CallCheck& check) {
  if (DeleteInCurrentField(crt, check.entry)) ShowCheckPane(crt, display, check);
}

void MoveToExchangeField(const TypedCall& call) {
  EntryLine& entry = call.entry;
  // A shorter call leaves field, cursor and screen as they are, whereas SwitchField moves on at
  // any length.
  if (entry.callText.Length() < 3) return;
  ResolveTypedCall(call);
  entry.currentField = EntryField::EXCHANGE;
  if (entry.exchangeUntouched && entry.exchangeText.Empty())
    entry.exchangeText = entry.exchangeDefault;
  entry.exchangeUntouched = false;
  entry.cursorPos = static_cast<std::uint8_t>(entry.exchangeText.Length() + 1);
  SelectExchangeField(call.crt);
  call.crt.Write(entry.exchangeText);
  call.crt.GotoXY(entry.cursorPos, 1);
}

void ClearEntryFields(Crt& crt, const Display& display, EntryLine& entry) {
  entry.callText = "";
  entry.exchangeText = "";
  crt.TextBackground(SchemeColour(display.scheme, SchemeEntry::kCheckBackground));
  // While the help is shown only rows 19 and 20 are cleared, which leaves what stands above them.
  crt.Window(54, display.helpShown ? 19 : display.checkPaneTop, 80, 20);
  crt.ClrScr();
  crt.TextBackground(SchemeColour(display.scheme, SchemeEntry::kEntryBackground));
  SelectEntryWindow(crt, kExchangeAndMessageWindow);
  crt.ClrScr();
  entry.currentField = EntryField::CALL;
  // The call's window is selected last, so the cleared screen agrees with currentField and a
  // cursorPos of 1.
  SelectEntryWindow(crt, kCallTextWindow);
  crt.ClrScr();
  entry.cursorPos = 1;
  entry.exchangeUntouched = true;
}

// Changes cursorPos alone and draws nothing; the screen cursor follows when PlaceEntryCursor next
// runs.
void MoveEntryCursor(EntryLine& entry, std::uint8_t scan) {
  LineEditor field = CurrentField(entry);
  field.Key({true, scan});
  StoreField(entry, field);
}

bool ValidateCall(Crt& crt, const ColourScheme& scheme, const EntryLine& entry) {
  std::string_view call = entry.callText;
  // An empty call is refused without the "CALL?" message.
  if (call.empty()) return false;
  bool digit = false, letter = false;
  for (char c : call) {
    // A '?' stands in for the digit: "AB?" passes, while "AB" and "12" are refused.
    if ((c >= '0' && c <= '9') || c == '?') digit = true;
    if (c >= 'A' && c <= 'Z') letter = true;
  }
  if (digit && letter) return true;
  crt.TextColor(kRed);
  SelectEntryWindow(crt, kCallQueryWindow);
  crt.Write("CALL?");
  UseColours(crt, scheme, kEntryColours);
  return false;
}

}  // namespace olm
