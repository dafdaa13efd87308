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
constexpr LineRules kExchangeFieldRules{.capacity = 4, .lastTyped = 4};

LineEditor CurrentField(const EntryLine& entry) {
  if (entry.currentField == EntryField::CALL)
    return LineEditor(kCallFieldRules, entry.callText.Str(), entry.cursorPos);
  return LineEditor(kExchangeFieldRules, entry.exchangeText.Str(), entry.cursorPos);
}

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

Reaction InsertCharacter(Session& session, key::PcKey k) {
  auto& s = session.state;
  LineEditor field = CurrentField(s.entry);
  if (field.Type(k.code) != LineKey::kEdited) return Reaction::NONE;
  StoreField(s.entry, field);
  if (s.entry.currentField == EntryField::CALL) {
    RewriteCallField(session.crt, s.entry);
    return Reaction::CALL_CHANGED;
  }
  RewriteExchangeField(session.crt, s.entry);
  session.crt.GotoXY(s.entry.cursorPos, 1);
  s.entry.exchangeUntouched = false;
  return Reaction::NONE;
}

Reaction DeleteBackward(Session& session, key::PcKey) {
  auto& s = session.state;
  LineEditor field = CurrentField(s.entry);
  bool deleted = field.DeleteBefore() == LineKey::kEdited;
  StoreField(s.entry, field);
  Reaction reaction = Reaction::NONE;
  if (s.entry.currentField == EntryField::CALL) {
    if (deleted) {
      RewriteCallField(session.crt, s.entry);
      reaction = Reaction::CALL_CHANGED;
    }
  } else if (deleted) {
    RewriteExchangeField(session.crt, s.entry);
    s.entry.exchangeUntouched = false;
  } else {
    s.entry.currentField = EntryField::CALL;
    s.entry.cursorPos = static_cast<std::uint8_t>(s.entry.callText.Length() + 1);
    SelectCallField(session.crt);
    s.entry.exchangeUntouched = true;
  }
  session.crt.GotoXY(s.entry.cursorPos, 1);
  return reaction;
}

Reaction SwitchField(Session& session, key::PcKey) {
  auto& s = session.state;
  if (s.entry.currentField == EntryField::CALL) {
    ResolveTypedCall(session);
    s.entry.currentField = EntryField::EXCHANGE;
    SelectExchangeField(session.crt);
    if (s.entry.exchangeUntouched && s.entry.exchangeText.Empty())
      s.entry.exchangeText = s.entry.exchangeDefault;
    s.entry.exchangeUntouched = false;
    session.crt.Write(s.entry.exchangeText);
    s.entry.cursorPos = static_cast<std::uint8_t>(s.entry.exchangeText.Length() + 1);
  } else {
    s.entry.currentField = EntryField::CALL;
    s.entry.cursorPos = static_cast<std::uint8_t>(s.entry.callText.Length() + 1);
    SelectCallField(session.crt);
  }
  session.crt.GotoXY(s.entry.cursorPos, 1);
  return Reaction::NONE;
}

Reaction ToggleNeededMult(Session& session, key::PcKey) {
  auto& s = session.state;
  session.crt.Window(80, 21, 80, 22);
  session.crt.TextBackground(session.Scheme(SchemeEntry::kStatusBackground));
  if (s.display.neededMultShown) {
    s.display.neededMultShown = false;
    session.crt.ClrScr();
  } else {
    s.display.neededMultShown = true;
    session.crt.TextColor(kLightGreen);
    session.crt.Write(std::string(1, cp437::kArrowUp));
  }
  session.EntryColours();
  return Reaction::NONE;
}

Reaction ToggleSound(Session& session, key::PcKey) {
  if (session.state.contest.mode == Mode::CW)
    session.state.keyer.soundOn = !session.state.keyer.soundOn;
  return Reaction::NONE;
}

Reaction StopSending(Session& session, key::PcKey) {
  session.state.keyer.stopRequested = true;
  session.platform.speaker.NoSound();
  return Reaction::NONE;
}

// A key that queues the command sent once the message on the air is out.
template <PendingCommand command>
Reaction Queue(Session&, key::PcKey) {
  return Queued(command);
}

Reaction QueueClosing(Session&, key::PcKey k) {
  return Queued(*ClosingKeyOf(k.code));
}

using EntryBinding = Binding<Session>;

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

bool IsEntryKey(std::uint8_t code) {
  return code == key::kCtrlC || code == key::kTab || code == key::kCtrlS || code == ' ' ||
         (code >= '/' && code <= 'Z');
}

bool EntryTableBinds(std::uint8_t code) {
  for (const EntryBinding& row : kEntryKeys)
    if (row.key == Plain(code)) return true;
  return false;
}

Reaction TypeEntryKey(Session& session, std::uint8_t code) {
  const EntryBinding* row = Find(kEntryKeys, session, Plain(code));
  return row ? row->run(session, row->key) : Reaction::NONE;
}

void ApplyReaction(Session& session, Reaction reaction) {
  if (Has(reaction, Reaction::CALL_CHANGED))
    ShowCheckPane(session.crt, session.state.display,
                  {session.state.entry, session.dupes, session.qsos, session.state.contest});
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

void DeleteAtCursor(Session& session) {
  if (DeleteInCurrentField(session.crt, session.state.entry))
    ShowCheckPane(session.crt, session.state.display,
                  {session.state.entry, session.dupes, session.qsos, session.state.contest});
}

void MoveToExchangeField(Session& session) {
  auto& s = session.state;
  if (s.entry.callText.Length() < 3) return;
  ResolveTypedCall(session);
  s.entry.currentField = EntryField::EXCHANGE;
  if (s.entry.exchangeUntouched && s.entry.exchangeText.Empty())
    s.entry.exchangeText = s.entry.exchangeDefault;
  s.entry.exchangeUntouched = false;
  s.entry.cursorPos = static_cast<std::uint8_t>(s.entry.exchangeText.Length() + 1);
  SelectExchangeField(session.crt);
  session.crt.Write(s.entry.exchangeText);
  session.crt.GotoXY(s.entry.cursorPos, 1);
}

void ClearEntryFields(Crt& crt, const Display& display, EntryLine& entry) {
  entry.callText = "";
  entry.exchangeText = "";
  crt.TextBackground(SchemeColour(display.scheme, SchemeEntry::kCheckBackground));
  crt.Window(54, display.helpShown ? 19 : display.checkPaneTop, 80, 20);
  crt.ClrScr();
  crt.TextBackground(SchemeColour(display.scheme, SchemeEntry::kEntryBackground));
  SelectEntryWindow(crt, kExchangeAndMessageWindow);
  crt.ClrScr();
  entry.currentField = EntryField::CALL;
  SelectEntryWindow(crt, kCallTextWindow);
  crt.ClrScr();
  entry.cursorPos = 1;
  entry.exchangeUntouched = true;
}

void MoveEntryCursor(EntryLine& entry, std::uint8_t scan) {
  LineEditor field = CurrentField(entry);
  field.Key({true, scan});
  StoreField(entry, field);
}

bool ValidateCall(Crt& crt, const ColourScheme& scheme, const EntryLine& entry) {
  std::string_view call = entry.callText;
  if (call.empty()) return false;
  bool digit = false, letter = false;
  for (char c : call) {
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
