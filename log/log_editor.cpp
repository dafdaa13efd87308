/*
 * Edits contacts in a seven-row list, and takes the last one out or puts it back. The editor works
 * on a text copy of the selected row; key handlers change that text, the cursor or the selection,
 * and the copy is written back once the row is left. Contacts and their ids are parallel lists and
 * must change together, along with the memory counted for them. After a change the whole log is
 * rewritten, which restores the scores, and then the entry line and panes are brought up to date
 * from the result.
 */
#include "log/log_editor.h"

#include <string>
#include "log/rewrite_log.h"

#include "base/key_binding.h"
#include "base/qso_store.h"
#include "base/reaction.h"
#include "base/text.h"
#include "console/pc_keys.h"
#include "panes/band_and_mode.h"
#include "panes/rate_and_serial.h"
#include "panes/recent_contacts.h"
#include "panes/score_pane.h"
#include "platform/keyboard.h"
#include "screen/colours.h"
#include "screen/pane.h"

namespace olm {

namespace {

// Wider than the 38 columns shown, so that inserting in the call does not at once push the end of
// the exchanges out of the line.
constexpr std::size_t kEditorWidth = 50;

// What the editor works on: the screen, and the contacts with the memory
// they hold.
struct Editor {
  Crt& crt;
  QsoStore& qsos;
  Memory& memory;
  int top = 0;  // the contact on the first of the seven rows; below 1: blank rows
  int row = 6;  // 0..6
  int c = 1;    // cursor column, 1..39
  std::string line{};
  // `logChanged` asks for one rewrite when the editor closes; `lastDeleted` notes that the log's
  // final contact went, which takes the sent number back one step.
  bool logChanged = false, lastDeleted = false;

  int Count() const { return qsos.QsoCount(); }
  int Selected() const { return top + row; }
  // Columns count from 1; one outside the line reads as blank, so callers need no bounds check.
  char At(int column) const {
    return column >= 1 && column <= static_cast<int>(line.size()) ? line[column - 1] : ' ';
  }
  void Put(int column, char ch) {
    if (static_cast<int>(line.size()) < column) line.resize(column, ' ');
    line[column - 1] = ch;
  }
  // Shifts the rest of the line right; what passes kEditorWidth is cut off.
  void Insert(int column, char ch) {
    if (static_cast<int>(line.size()) < column - 1) line.resize(column - 1, ' ');
    line.insert(static_cast<std::size_t>(column - 1), 1, ch);
    if (line.size() > kEditorWidth) line.resize(kEditorWidth);
  }
  void Erase(int column) {
    if (column <= static_cast<int>(line.size()))
      line.erase(static_cast<std::size_t>(column - 1), 1);
  }
};

void DrawList(Editor& e) {
  Crt& crt = e.crt;
  OpenPane(crt, 3, 14, 52, 20, kLightGrey, kBlack);
  crt.Window(4, 14, 53, 20);
  for (int r = 0; r < 7; ++r) {
    // With 3 contacts `top` is -3: the first four rows are blank and contacts 1 to 3 fill the last
    // three.
    int n = e.top + r;
    crt.GotoXY(1, r + 1);
    crt.Write(n >= 1 && n <= e.Count() ? DisplayRow(e.qsos.Contact(n)) : std::string(47, ' '));
  }
}

bool OneOf(int c, std::initializer_list<int> values) {
  for (int v : values)
    if (c == v) return true;
  return false;
}

// A key of the editor and what it does: the reaction says whether the line was
// edited and whether the editor ends.
using EditorBinding = Binding<Editor>;

Reaction Leave(Editor&, key::PcKey) {
  return Reaction::LEAVE;
}

// Marked as edited, the blank line has no call, so Commit deletes the contact once the row is
// left.
Reaction ClearLine(Editor& e, key::PcKey) {
  e.line = std::string(37, ' ');
  e.crt.Window(4, e.row + 14, 53, e.row + 14);
  e.crt.ClrScr();
  return Reaction::EDITED;
}

Reaction Up(Editor& e, key::PcKey) {
  if (e.Selected() <= 1) return Reaction::NONE;
  if (e.row > 0) {
    --e.row;
  } else {
    --e.top;
  }
  return Reaction::NONE;
}

Reaction Down(Editor& e, key::PcKey) {
  if (e.row < 6) {
    ++e.row;
  } else if (e.top + 6 < e.Count()) {
    ++e.top;
  } else {
    // Going down from the last contact on the bottom row closes the editor.
    return Reaction::LEAVE;
  }
  return Reaction::NONE;
}

Reaction PageUp(Editor& e, key::PcKey) {
  int bottom = e.top + 6;
  if (bottom <= 6) {
    e.row = 1 - e.top;
  } else if (bottom <= 12) {
    e.top = 1;
    e.row = 0;
  } else {
    // A page is six rows, so one contact stays in view: from `top` 8 to 2, contact 8 moves from
    // the first row to the last.
    e.top -= 6;
  }
  return Reaction::NONE;
}

Reaction PageDown(Editor& e, key::PcKey) {
  // Of 20 contacts, `top` 7 moves on to 13, while from 8 the list goes straight to its end, `top`
  // 14 with contact 20 selected.
  if (e.top + 12 < e.Count()) {
    e.top += 6;
  } else if (e.Count() >= 6) {
    e.top = e.Count() - 6;
    e.row = 6;
  }
  return Reaction::NONE;
}

Reaction LastContact(Editor& e, key::PcKey) {
  if (e.Count() >= 6) e.top = e.Count() - 6;
  e.row = 6;
  return Reaction::NONE;
}

Reaction FirstContact(Editor& e, key::PcKey) {
  if (e.Count() >= 6) {
    e.top = 1;
    e.row = 0;
  }
  return Reaction::NONE;
}

constexpr EditorBinding kEditorKeys[] = {
    {Extended(key::kAltE), Leave},
    {Extended(key::kAltX), Leave},
    {Extended(key::kAltY), ClearLine},
    {Extended(key::kHome),
     [](Editor& e, key::PcKey) {
       e.c = 1;
       return Reaction::NONE;
     }},
    {Extended(key::kEnd),
     [](Editor& e, key::PcKey) {
       // Walks back from the right edge to the column just after the last character: text ending
       // in column 24 puts the cursor at 25.
       e.c = 39;
       while (e.c > 1 && e.At(e.c - 1) == ' ') --e.c;
       return Reaction::NONE;
     }},
    {Extended(key::kLeft),
     [](Editor& e, key::PcKey) {
       if (e.c == 1) return Reaction::NONE;
       // Columns 4, 7 and 10 separate band, mode, hour and minute, and the cursor steps over them.
       if (OneOf(e.c, {5, 8, 11})) {
         e.c -= 2;
       } else if (e.c >= 13 && e.c <= 17) {
         // Columns 13 to 16 lie between the time and the call, so the cursor goes from the call's
         // first column straight to the last digit of the minute.
         e.c = 12;
       } else {
         --e.c;
       }
       return Reaction::NONE;
     }},
    {Extended(key::kRight),
     [](Editor& e, key::PcKey) {
       if (OneOf(e.c, {3, 6, 9})) {
         e.c += 2;
       } else if (e.c >= 12 && e.c <= 16) {
         e.c = 17;
       } else if (e.c <= 38) {
         ++e.c;
       }
       return Reaction::NONE;
     }},
    {Extended(key::kDel),
     [](Editor& e, key::PcKey) {
       // Band, mode and time sit in fixed columns and are only overwritten; deleting there would
       // shift everything after them.
       if (e.c < 17) return Reaction::NONE;
       e.Erase(e.c);
       return Reaction::EDITED;
     }},
    {Extended(key::kUp), Up},
    {Extended(key::kDown), Down},
    {Extended(key::kPgUp), PageUp},
    {Extended(key::kPgDn), PageDown},
    {Extended(key::kCtrlEnd), LastContact},
    {Extended(key::kCtrlPgDn), LastContact},
    {Extended(key::kCtrlHome), FirstContact},
    {Extended(key::kCtrlPgUp), FirstContact},
    {Plain(key::kEnter), Leave},
    {Plain(key::kEsc), Leave},
    {Plain(key::kCtrlY), ClearLine},
    {Plain(key::kBackspace),
     [](Editor& e, key::PcKey) {
       // Up to column 17 this only moves the cursor, as Left does; from 18 on it deletes the
       // character before the cursor.
       int& c = e.c;
       if (c == 1) return Reaction::NONE;
       if (OneOf(c, {5, 8, 11})) {
         c -= 2;
       } else if (c <= 16) {
         --c;
       } else if (c == 17) {
         c = 12;
       } else {
         e.Erase(--c);
         return Reaction::EDITED;
       }
       return Reaction::NONE;
     }},
    {Plain(' '),
     [](Editor& e, key::PcKey) {
       // In the fixed columns and on the first column of the call a blank only moves on, so no
       // blank gets in front of the call; from column 18 it is inserted.
       int& c = e.c;
       if (OneOf(c, {3, 6, 9})) {
         c += 2;
       } else if (c <= 11 || c == 17) {
         ++c;
       } else if (c <= 16) {
         c = 17;
       } else if (c <= 38) {
         e.Insert(c++, ' ');
         return Reaction::EDITED;
       }
       return Reaction::NONE;
     }},
    {Plain('.'),
     [](Editor& e, key::PcKey) {
       // The point is accepted only in the second column of the band, as in 3.5.
       if (e.c != 2) return Reaction::NONE;
       e.Put(e.c, '.');
       e.c = 3;
       return Reaction::EDITED;
     }},
    {Plain('/'),
     [](Editor& e, key::PcKey) {
       // Columns 17 to 28 are the twelve of the call.
       if (e.c < 17 || e.c > 28) return Reaction::NONE;
       e.Insert(e.c++, '/');
       return Reaction::EDITED;
     }},
};

// A digit, a letter or "?": into the fixed columns where they fit, inserted
// into the call and the exchanges.
Reaction TypeCharacter(Editor& e, char k) {
  int& c = e.c;
  bool digit = k >= '0' && k <= '9';
  if (!digit && !(k >= 'A' && k <= 'Z') && k != '?') return Reaction::NONE;
  if (digit && OneOf(c, {1, 2, 3, 8, 9, 11, 12})) {
    e.Put(c, k);
    // From 3 and 9 the cursor jumps over the separator, to 5 and 11.
    c += c == 3 || c == 9 ? 2 : 1;
  } else if (!digit && (c == 5 || c == 6)) {
    // The letters that may stand in the two mode columns; others are ignored. After the second one
    // the cursor goes on to the hour.
    if (std::string_view("BCHPSW").find(k) == std::string_view::npos) return Reaction::NONE;
    e.Put(c, k);
    c = c == 5 ? 6 : 8;
  } else if (c >= 13 && c <= 38) {
    e.Insert(c++, k);
  } else {
    return Reaction::NONE;
  }
  return Reaction::EDITED;
}

Reaction ActOnKey(Editor& e, key::PcKey k) {
  // The key table comes first, so a bound plain key such as the blank or "/" does not reach
  // TypeCharacter, and an unbound extended key does nothing.
  if (const EditorBinding* b = Find(kEditorKeys, e, k)) return b->run(e, k);
  return k.extended ? Reaction::NONE : TypeCharacter(e, static_cast<char>(k.code));
}

// The next blank-separated word of the line, at most 12 characters.
std::string NextToken(std::string& line) {
  std::size_t start = line.find_first_not_of(' ');
  if (start == std::string::npos) {
    line.clear();
    return "";
  }
  std::size_t end = line.find(' ', start);
  if (end == std::string::npos) end = line.size();
  // Only the part taken is removed, so the rest of a longer word becomes the next word.
  if (end - start > 12) end = start + 12;
  std::string token = line.substr(start, end - start);
  line.erase(0, end);
  return token;
}

// Puts the edited line back into its contact, or deletes a contact whose
// call was emptied (the row stays where Up left it).
void Commit(Editor& e, int contact, bool movedUp) {
  auto& entries = e.qsos.entries;
  // The fields are found by the blanks between them, not by column, so a call made longer or
  // shorter still leaves the exchanges readable.
  std::string rest = PadRight(e.line, kEditorWidth);
  std::string band = PadRight(NextToken(rest), 3);
  std::string mode = PadRight(NextToken(rest), 2);
  // Drops the character between hour and minute: 14:05 becomes 1405, split again when the contact
  // is stored.
  std::string time = PadRight(NextToken(rest), 5).erase(2, 1);
  std::string call = PadRight(NextToken(rest), 12);
  std::string sent = PadRight(NextToken(rest), 4);
  std::string received = PadRight(NextToken(rest), 4);
  // A serial of one or two digits is filled to three: 7 becomes 007 and 42 becomes 042.
  if (received[0] >= '0' && received[0] <= '9') {
    std::size_t blank = received.find(' ');
    if (blank == 1) received = "00" + received;
    if (blank == 2) received = "0" + received;
    received.resize(4);
  }
  if (received == "    ") received = "?   ";
  // A cleared line yields no words, so the call is padded blanks, and a blank sorts below '0'.
  if (call[0] < '0') {
    // Compared before the erase, which lowers Count().
    if (contact == e.Count()) e.lastDeleted = true;
    entries.erase(entries.begin() + (contact - 1));
    e.qsos.ids.erase(e.qsos.ids.begin() + (contact - 1));
    e.memory.Release(kCompactQsoBlock);
    // The earlier contacts slide down one row to fill the gap. Up has already moved the selection,
    // so the row is put back: deleting contact 10 at `top` 6, row 4 ends with `top` 5, row 4,
    // which is contact 9.
    --e.top;
    if (movedUp) ++e.row;
    return;
  }
  StoredText& stored = entries[static_cast<std::size_t>(contact - 1)];
  // The date stays; the scoring is blank until the rewrite that follows.
  StoredContact c = ReadStoredContact(stored);
  stored = StoredContactText({c.date, band, mode, time.substr(0, 2), time.substr(2), call, sent,
                              received, "", "", "", c.frequency});
}

// The hour value, hour and minute texts and sent exchange of the last contact.
void TakeLastContactTimes(const QsoStore& qsos, Display& display, EntryLine& entry,
                          bool presetWritelog) {
  if (qsos.QsoCount() == 0) return;
  StoredContact last = ReadStoredContact(qsos.Contact(qsos.QsoCount()));
  display.lastShownHour = static_cast<std::uint16_t>(ReadNumber(last.hour));
  if (presetWritelog) {
    entry.previousHour = last.hour;
    entry.previousMinute = last.minute;
  }
  entry.lastSentNumber = last.sent;
}

// After a delete or an undelete: the score, the panes and the serial.
void ShowCorrection(const LogCorrection& log, const BandModePanes& panes, Step serialStep) {
  const ContestSettings& contest = log.station.rules.contest;
  ShowScorePane(log.crt, log.display.scheme, log.station.worked.score, log.counters, contest.band);
  ShowRecentContacts(log.crt, log.display.scheme, log.station.contacts);
  UseColours(log.crt, log.display.scheme, kEntryColours);
  ChangeBand(panes, Step::kNone);
  StepSentNumber(log.crt, contest, log.counters, serialStep);
}

}  // namespace

void EditLog(const LogCorrection& log, Keyboard& keys, EntryLine& entry) {
  const ContestSettings& contest = log.station.rules.contest;
  QsoStore& qsos = log.station.contacts;
  Crt& crt = log.crt;
  Editor e{crt, qsos, log.station.memory};
  // Puts the newest contact on the bottom row: with 12 contacts `top` is 6 and row 6 selects
  // contact 12.
  e.top = e.Count() - 6;
  e.row = 6;
  // Carries the cursor over from the entry line: position 1 of the call lands in column 17,
  // position 1 of another field in column 35.
  e.c = entry.currentField == EntryField::CALL ? entry.cursorPos + 16 : entry.cursorPos + 34;
  if (e.c > 39) e.c = 39;
  bool redrawList = true;
  for (Reaction reaction = Reaction::NONE; !Has(reaction, Reaction::LEAVE);) {
    if (redrawList) DrawList(e);
    int contact = e.Selected();
    e.line = contact >= 1 && contact <= e.Count() ? DisplayRow(qsos.Contact(contact)).substr(0, 38)
                                                  : std::string(38, ' ');
    bool edited = false;
    key::PcKey k{};
    int top = e.top, row = e.row;
    // Keys act on the same text until the selection moves or the editor is left; only then is the
    // line written back.
    while (e.row == row && e.top == top && !Has(reaction, Reaction::LEAVE)) {
      crt.Window(4, row + 14, 42, row + 14);
      crt.GotoXY(1, 1);
      crt.Write(PadRight(e.line, 38));
      crt.GotoXY(e.c, 1);
      k = ReadPcKey(keys);
      // Only plain keys are folded to upper case; the code of an extended key names a key, not a
      // letter.
      if (!k.extended) k.code = key::UpperCase(k.code);
      reaction = ActOnKey(e, k);
      edited = edited || Has(reaction, Reaction::EDITED);
    }
    // Every way off the row comes through here, Esc included, so leaving does not discard an edit.
    if (edited && contact >= 1 && contact <= e.Count()) {
      Commit(e, contact, k.extended && k.code == key::kUp);
      e.logChanged = true;
    }
    redrawList = e.top != top;
  }
  crt.Window(3, 14, 3, 20);
  crt.TextBackground(kBlue);
  crt.ClrScr();
  if (e.logChanged) {
    RewriteLog(log);
    TakeLastContactTimes(qsos, log.display, entry, contest.loggingMode != LoggingMode::OPERATING);
    if (contest.loggingMode == LoggingMode::OPERATING) {
      // The next clock tick shows hour and minute again.
      log.display.lastShownHour = 24;
      log.display.lastShownMinute = 60;
    }
    ShowScorePane(crt, log.display.scheme, log.station.worked.score, log.counters, contest.band);
  }
  ShowRecentContacts(crt, log.display.scheme, qsos);
  crt.TextBackground(kLightGrey);
  crt.TextColor(kBlue);
  if (e.lastDeleted) StepSentNumber(crt, contest, log.counters, Step::kDown);
}

bool DeleteLastContact(const LogCorrection& log, EntryLine& entry, const BandModePanes& panes) {
  QsoStore& store = log.station.contacts;
  // In a station the last contact logged here, not one another position
  // logged since.
  std::size_t last = store.entries.size();
  // A contact whose id is not known ends the search as well and is the one deleted. `last` counts
  // from 1, and 0 means there is nothing to delete.
  while (last > 0 && store.ids[last - 1].Known() &&
         store.ids[last - 1].position.View() != store.ownPosition.View())
    --last;
  if (last == 0) return false;
  // Put aside unscored: the undelete scores it anew.
  StoredContact undone = ReadStoredContact(store.entries[last - 1]);
  undone.points = undone.dxccMult = undone.provinceMult = "";
  // Contact and id are saved before the erase; there is room for one, so a further delete replaces
  // it.
  log.counters.undoLine = StoredContactText(undone);
  log.counters.undoId = store.ids[last - 1];
  store.entries.erase(store.entries.begin() + static_cast<std::ptrdiff_t>(last - 1));
  store.ids.erase(store.ids.begin() + static_cast<std::ptrdiff_t>(last - 1));
  log.station.memory.Release(kCompactQsoBlock);
  log.crt.TextBackground(SchemeColour(log.display.scheme, SchemeEntry::kPaneBackground));
  RewriteLog(log);
  TakeLastContactTimes(log.station.contacts, log.display, entry, false);
  // No minute has this value, so the next comparison with the clock finds a change.
  log.display.lastShownMinute = 60;
  ShowCorrection(log, panes, Step::kDown);
  return true;
}

bool UndeleteLastContact(const LogCorrection& log, EntryLine& entry, const BandModePanes& panes) {
  const bool undone = !log.counters.undoLine.Empty();
  if (undone) {
    // Counterpart of the Release in the delete; the contact comes back at the end of the log, even
    // if others stood after it before.
    log.station.memory.TakeAlways(kCompactQsoBlock);
    log.station.contacts.entries.push_back(log.counters.undoLine);
    log.station.contacts.ids.push_back(log.counters.undoId);
    OpenPane(log.crt, 3, 14, 52, 20, log.display.scheme, kPaneColours);
    RewriteLog(log);
    TakeLastContactTimes(log.station.contacts, log.display, entry, false);
    log.display.lastShownMinute = 60;
    ShowCorrection(log, panes, Step::kUp);
  }
  // Emptied in either case, so a second undelete finds nothing and returns false.
  log.counters.undoLine = "";
  log.counters.undoId = {};
  return undone;
}

}  // namespace olm
