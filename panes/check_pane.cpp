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
void ShowLastContact(Session& session, const std::string& key) {
  Crt& crt = session.crt;
  OpenPane(crt, 54, 19, 80, 20, session.state.display.scheme, kCheckColours);
  crt.WriteLine(" Mc  MD  UTC   Sent Rcvd");
  crt.TextColor(kWhite);
  std::string_view mode = ModeText(Number(session.state.contest.mode));
  for (int i = session.qsos.QsoCount(); i >= 1; --i) {
    StoredContact q = ReadStoredContact(session.qsos.Contact(i));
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

void ShowCheckPane(Session& session) {
  Crt& crt = session.crt;
  auto& s = session.state;
  SelectEntryWindow(crt, kMessageWindow);
  crt.TextBackground(session.Scheme(SchemeEntry::kEntryBackground));
  crt.ClrScr();
  s.entry.exchangeDefault = "";
  crt.TextBackground(session.Scheme(SchemeEntry::kCheckBackground));
  crt.Window(54, s.display.helpShown ? 19 : s.display.checkPaneTop, 80, 20);
  crt.ClrScr();
  std::string_view call = s.entry.callText;
  if (call.size() < 2) {
    s.entry.exchangeUntouched = true;
  } else {
    s.entry.dupeFlag = false;
    std::string key = DupeEntry::KeyOf(call);
    int shown = -1;
    const DupeEntry* match = nullptr;
    for (const DupeEntry& entry : std::as_const(session.dupes).Entries()) {
      std::size_t at = entry.View().find(call);
      if (at == std::string_view::npos || at > 8) continue;
      if (shown < s.display.checkPaneCapacity) {
        ++shown;
        if (!s.display.helpShown) {
          int column = shown / s.display.checkPaneRows * 9 + 54;
          int row = s.display.checkPaneTop + shown % s.display.checkPaneRows;
          crt.Window(column, row, column + 8, row);
          crt.TextColor(session.Scheme(entry.Worked(s.entry.bandModeSlot)
                                           ? SchemeEntry::kCheckWorkedText
                                           : SchemeEntry::kCheckText));
          crt.Write(entry.Key().substr(0, 8));
        }
      }
      if (entry.Key() == key) {
        match = &entry;
        break;
      }
    }
    if (match != nullptr && match->Province()[0] != ' ')
      s.entry.exchangeDefault = match->Province();
    const Contact typed{
        .call = call, .band = s.contest.band, .mode = s.contest.mode, .received = {}};
    if (WorthOf({session.dxcc, session.provinces, s.contest}, session.dupes, session.score, typed)
            .dupe) {
      s.entry.dupeFlag = true;
      ShowLastContact(session, key);
    }
  }
  session.EntryColours();
  SelectEntryWindow(crt, kCallWindow);
  crt.GotoXY(s.entry.cursorPos, 1);
}

}  // namespace olm
