#include "entry/key_handlers.h"

#include <array>
#include <string>

#include "base/entry_line.h"
#include "entry/typed_call.h"
#include "panes/check_pane.h"
#include "platform/pc_keys.h"
#include "refdata/dxcc.h"
#include "screen/colours.h"
#include "screen/line_editor.h"

namespace olm {

namespace {

void RewriteCallField(Logger& lg) {
  SelectCallField(lg);
  lg.crt.ClrScr();
  lg.crt.Write(lg.state.entry.callText);
}

void RewriteExchangeField(Logger& lg) {
  SelectExchangeField(lg);
  lg.crt.ClrScr();
  lg.crt.Write(lg.state.entry.exchangeText);
}

// The key-handler table picks the characters; a full field drops its last one.
constexpr LineRules kCallFieldRules{.capacity = 12, .lastTyped = 12};
constexpr LineRules kExchangeFieldRules{.capacity = 4, .lastTyped = 4};

LineEditor CurrentField(const ProgramState& s) {
  if (s.entry.currentField == EntryField::CALL)
    return LineEditor(kCallFieldRules, s.entry.callText.Str(), s.entry.cursorPos);
  return LineEditor(kExchangeFieldRules, s.entry.exchangeText.Str(), s.entry.cursorPos);
}

void StoreField(ProgramState& s, const LineEditor& field) {
  if (s.entry.currentField == EntryField::CALL) {
    s.entry.callText = field.text;
  } else {
    s.entry.exchangeText = field.text;
  }
  s.entry.cursorPos = static_cast<std::uint8_t>(field.cursor);
}

}  // namespace

void SelectCallField(Logger& lg) {
  SelectEntryWindow(lg.crt, kCallWindow);
}
void SelectExchangeField(Logger& lg) {
  SelectEntryWindow(lg.crt, kExchangeWindow);
}

namespace {

Reaction InsertCharacter(Logger& lg, std::uint8_t code) {
  auto& s = lg.state;
  LineEditor field = CurrentField(s);
  if (field.Type(code) != LineKey::kEdited) return Reaction::NONE;
  StoreField(s, field);
  if (s.entry.currentField == EntryField::CALL) {
    RewriteCallField(lg);
    return Reaction::CALL_CHANGED;
  }
  RewriteExchangeField(lg);
  lg.crt.GotoXY(s.entry.cursorPos, 1);
  s.entry.exchangeUntouched = false;
  return Reaction::NONE;
}

Reaction DeleteBackward(Logger& lg, std::uint8_t) {
  auto& s = lg.state;
  LineEditor field = CurrentField(s);
  bool deleted = field.DeleteBefore() == LineKey::kEdited;
  StoreField(s, field);
  Reaction reaction = Reaction::NONE;
  if (s.entry.currentField == EntryField::CALL) {
    if (deleted) {
      RewriteCallField(lg);
      reaction = Reaction::CALL_CHANGED;
    }
  } else if (deleted) {
    RewriteExchangeField(lg);
    s.entry.exchangeUntouched = false;
  } else {
    s.entry.currentField = EntryField::CALL;
    s.entry.cursorPos = static_cast<std::uint8_t>(s.entry.callText.Length() + 1);
    SelectCallField(lg);
    s.entry.exchangeUntouched = true;
  }
  lg.crt.GotoXY(s.entry.cursorPos, 1);
  return reaction;
}

Reaction SwitchField(Logger& lg, std::uint8_t) {
  auto& s = lg.state;
  if (s.entry.currentField == EntryField::CALL) {
    ResolveTypedCall(lg);
    s.entry.currentField = EntryField::EXCHANGE;
    SelectExchangeField(lg);
    if (s.entry.exchangeUntouched && s.entry.exchangeText.Empty())
      s.entry.exchangeText = s.entry.exchangeDefault;
    s.entry.exchangeUntouched = false;
    lg.crt.Write(s.entry.exchangeText);
    s.entry.cursorPos = static_cast<std::uint8_t>(s.entry.exchangeText.Length() + 1);
  } else {
    s.entry.currentField = EntryField::CALL;
    s.entry.cursorPos = static_cast<std::uint8_t>(s.entry.callText.Length() + 1);
    SelectCallField(lg);
  }
  lg.crt.GotoXY(s.entry.cursorPos, 1);
  return Reaction::NONE;
}

Reaction ToggleNeededMult(Logger& lg, std::uint8_t) {
  auto& s = lg.state;
  lg.crt.Window(80, 21, 80, 22);
  lg.crt.TextBackground(lg.Scheme(SchemeEntry::kStatusBackground));
  if (s.display.neededMultShown) {
    s.display.neededMultShown = false;
    lg.crt.ClrScr();
  } else {
    s.display.neededMultShown = true;
    lg.crt.TextColor(kLightGreen);
    lg.crt.Write(std::string(1, cp437::kArrowUp));
  }
  lg.EntryColours();
  return Reaction::NONE;
}

Reaction ToggleSound(Logger& lg, std::uint8_t) {
  if (lg.state.contest.mode == Mode::CW) lg.state.keyer.soundOn = !lg.state.keyer.soundOn;
  return Reaction::NONE;
}

Reaction StopSending(Logger& lg, std::uint8_t) {
  lg.state.keyer.stopRequested = true;
  lg.platform.speaker.NoSound();
  return Reaction::NONE;
}

// A key that queues the command sent once the message on the air is out.
template <PendingCommand command>
Reaction Queue(Logger& lg, std::uint8_t) {
  lg.state.keyer.pendingCommand = command;
  return Reaction::NONE;
}

Reaction Unbound(Logger&, std::uint8_t) {
  return Reaction::NONE;
}

using KeyHandler = Reaction (*)(Logger&, std::uint8_t code);
using KeyTable = std::array<KeyHandler, 256>;

constexpr KeyTable kEntryKeys = [] {
  KeyTable t{};
  t.fill(Unbound);
  auto slot = [&t](int code) -> KeyHandler& { return t[static_cast<std::size_t>(code)]; };
  slot(key::kCtrlC) = ToggleNeededMult;
  slot(key::kBackspace) = DeleteBackward;
  slot(key::kTab) = slot(' ') = SwitchField;
  slot(key::kEnter) = Queue<PendingCommand::ENTER>;
  slot(key::kCtrlS) = ToggleSound;
  slot(key::kEsc) = StopSending;
  slot('+') = slot('=') = Queue<PendingCommand::PLUS>;
  slot('"') = slot(',') = Queue<PendingCommand::MESSAGE_14>;
  slot('-') = slot('_') = Queue<PendingCommand::MINUS>;
  slot('\\') = slot('|') = Queue<PendingCommand::BACKSLASH>;
  for (int c = '/'; c <= '9'; ++c) slot(c) = InsertCharacter;
  slot('?') = InsertCharacter;
  for (int c = 'A'; c <= 'Z'; ++c) slot(c) = InsertCharacter;
  return t;
}();

}  // namespace

bool IsEntryKey(std::uint8_t code) {
  return code == key::kCtrlC || code == key::kTab || code == key::kCtrlS || code == ' ' ||
         (code >= '/' && code <= 'Z');
}

Reaction TypeEntryKey(Logger& lg, std::uint8_t code) {
  return kEntryKeys[code](lg, code);
}

void ApplyReaction(Logger& lg, Reaction reaction) {
  if (Has(reaction, Reaction::CALL_CHANGED)) ShowCheckPane(lg);
}

bool DeleteInCurrentField(Logger& lg) {
  auto& s = lg.state;
  LineEditor field = CurrentField(s);
  field.DeleteAt();
  StoreField(s, field);
  if (s.entry.currentField == EntryField::CALL) {
    RewriteCallField(lg);
    return true;
  }
  RewriteExchangeField(lg);
  lg.crt.GotoXY(s.entry.cursorPos, 1);
  return false;
}

void DeleteAtCursor(Logger& lg) {
  if (DeleteInCurrentField(lg)) ShowCheckPane(lg);
}

void MoveToExchangeField(Logger& lg) {
  auto& s = lg.state;
  if (s.entry.callText.Length() < 3) return;
  ResolveTypedCall(lg);
  s.entry.currentField = EntryField::EXCHANGE;
  if (s.entry.exchangeUntouched && s.entry.exchangeText.Empty())
    s.entry.exchangeText = s.entry.exchangeDefault;
  s.entry.exchangeUntouched = false;
  s.entry.cursorPos = static_cast<std::uint8_t>(s.entry.exchangeText.Length() + 1);
  SelectExchangeField(lg);
  lg.crt.Write(s.entry.exchangeText);
  lg.crt.GotoXY(s.entry.cursorPos, 1);
}

void ClearEntryFields(Logger& lg) {
  auto& s = lg.state;
  Crt& crt = lg.crt;
  s.entry.callText = "";
  s.entry.exchangeText = "";
  crt.TextBackground(lg.Scheme(SchemeEntry::kCheckBackground));
  crt.Window(54, s.display.helpShown ? 19 : s.display.checkPaneTop, 80, 20);
  crt.ClrScr();
  crt.TextBackground(lg.Scheme(SchemeEntry::kEntryBackground));
  SelectEntryWindow(crt, kExchangeAndMessageWindow);
  crt.ClrScr();
  s.entry.currentField = EntryField::CALL;
  SelectEntryWindow(crt, kCallTextWindow);
  crt.ClrScr();
  s.entry.cursorPos = 1;
  s.entry.exchangeUntouched = true;
}

void MoveEntryCursor(Logger& lg, std::uint8_t scan) {
  LineEditor field = CurrentField(lg.state);
  field.Key({true, scan});
  StoreField(lg.state, field);
}

bool ValidateCall(Logger& lg) {
  std::string_view call = lg.state.entry.callText;
  if (call.empty()) return false;
  bool digit = false, letter = false;
  for (char c : call) {
    if ((c >= '0' && c <= '9') || c == '?') digit = true;
    if (c >= 'A' && c <= 'Z') letter = true;
  }
  if (digit && letter) return true;
  lg.crt.TextColor(kRed);
  SelectEntryWindow(lg.crt, kCallQueryWindow);
  lg.crt.Write("CALL?");
  lg.EntryColours();
  return false;
}

}  // namespace olm
