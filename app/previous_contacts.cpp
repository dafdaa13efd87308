/*
 * Goes through the whole contact store and lists the contacts with the entry's call, opening the
 * pane only at the first match, so that a new call leaves the screen as it was.
 */
#include "app/previous_contacts.h"

#include <string>

#include "base/qso_store.h"
#include "base/text.h"
#include "screen/colours.h"
#include "screen/pane.h"

namespace olm {

void ShowPreviousContacts(Session& session) {
  Crt& crt = session.crt;
  const auto& s = session.state;
  // Blanks fill a short call up to the 8 characters compared, so K1AB does not match K1ABC.
  std::string key = PadRight(s.entry.callText, 8);
  bool first = true;
  for (int i = 1; i <= session.qsos.QsoCount(); ++i) {
    StoredContact q = ReadStoredContact(session.qsos.Contact(i));
    if (q.call.compare(0, 8, key) != 0) continue;
    if (first) {
      first = false;
      OpenPane(crt, 55, s.display.checkPaneTop, 80, 20, kBlue, kLightGrey);
      crt.WriteLine(" Mc  MD  UTC   Sent Rcvd");
      // The window now starts one row lower, which keeps the heading out of the rows for contacts.
      crt.Window(56, s.display.checkPaneTop + 1, 80, 21);
      crt.TextColor(kWhite);
    }
    crt.WriteLine(ContactSummary(q));
  }
}

}  // namespace olm
