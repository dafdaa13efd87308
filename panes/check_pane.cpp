/*
 * Looks up the typed call among the known calls on each redraw, lists those that contain it, and
 * writes the dupe flag and offered exchange back into the shared entry. One walk over the table
 * fills the pane and finds the exact match. The dupe test comes after it, so the last contact and
 * the warning are drawn over the matches. The call window is selected last, ready for typing.
 */
#include "panes/check_pane.h"

#include <string>
#include <utility>

#include "base/bands.h"
#include "base/entry_line.h"
#include "base/qso_store.h"
#include "base/text.h"
#include "scoring/contact_worth.h"
#include "screen/colours.h"
#include "screen/pane.h"

namespace olm {

namespace {

// The last contact with the call in the current mode, under the dupe warning.
void ShowLastContact(Crt& crt, const ColourScheme& scheme, const CallCheck& check,
                     const std::string& key) {
  OpenPane(crt, 54, 19, 80, 20, scheme, kCheckColours);
  crt.WriteLine(" Mc  MD  UTC   Sent Rcvd");
  crt.TextColor(kWhite);
  std::string_view mode = ModeText(Number(check.contest.mode));
  // Newest contact first, so the first one that fits is the last one made.
  for (int i = check.qsos.QsoCount(); i >= 1; --i) {
    StoredContact q = ReadStoredContact(check.qsos.Contact(i));
    if (q.call.compare(0, 10, key) != 0 || q.modeText != mode) continue;
    crt.Write(" " + ContactSummary(q));
    break;
  }
  SelectEntryWindow(crt, kMessageWindow);
  crt.TextBackground(kRed);
  crt.TextColor(kYellow);
  crt.Write(" DUPE ");
}

}  // namespace

void ShowCheckPane(Crt& crt, const Display& display, const CallCheck& check) {
  EntryLine& entry = check.entry;
  const ColourScheme& scheme = display.scheme;
  SelectEntryWindow(crt, kMessageWindow);
  crt.TextBackground(SchemeColour(scheme, SchemeEntry::kEntryBackground));
  crt.ClrScr();
  // Cleared before the lookup, so a province offered for an earlier call does not stay with this
  // one.
  entry.exchangeDefault = "";
  crt.TextBackground(SchemeColour(scheme, SchemeEntry::kCheckBackground));
  crt.Window(54, display.helpShown ? 19 : display.checkPaneTop, 80, 20);
  crt.ClrScr();
  std::string_view call = entry.callText;
  if (call.size() < 2) {
    entry.exchangeUntouched = true;
  } else {
    entry.dupeFlag = false;
    std::string key = DupeEntry::KeyOf(call);
    int shown = -1;
    const DupeEntry* match = nullptr;
    for (const DupeEntry& known : check.dupes.Entries()) {
      std::size_t at = known.View().find(call);
      if (at == std::string_view::npos || at > 8) continue;
      // A full pane stops only the drawing; the walk goes on, as the exact match may come later.
      // Counting from -1, a capacity of 14 gives places 0 to 14, three columns of five.
      if (shown < display.checkPaneCapacity) {
        ++shown;
        if (!display.helpShown) {
          // Places run down each column, then right: with 5 rows and top 16, place 7 is at column
          // 63, row 18.
          int column = shown / display.checkPaneRows * 9 + 54;
          int row = display.checkPaneTop + shown % display.checkPaneRows;
          crt.Window(column, row, column + 8, row);
          crt.TextColor(SchemeColour(scheme, known.Worked(entry.bandModeSlot)
                                                 ? SchemeEntry::kCheckWorkedText
                                                 : SchemeEntry::kCheckText));
          crt.Write(known.Key().substr(0, 8));
        }
      }
      if (known.Key() == key) {
        match = &known;
        break;
      }
    }
    if (match != nullptr && match->Province()[0] != ' ') entry.exchangeDefault = match->Province();
    if (IsDupe(check.dupes, {.call = call,
                             .band = check.contest.band,
                             .mode = check.contest.mode,
                             .received = {}})) {
      entry.dupeFlag = true;
      ShowLastContact(crt, scheme, check, key);
    }
  }
  UseColours(crt, scheme, kEntryColours);
  SelectEntryWindow(crt, kCallWindow);
  crt.GotoXY(entry.cursorPos, 1);
}

}  // namespace olm
