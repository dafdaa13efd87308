#include "app/previous_contacts.h"

#include <string>

#include "base/text.h"
#include "base/qso_store.h"
#include "screen/pane.h"

namespace olm {

void ShowPreviousContacts(Logger& lg) {
  Crt& crt = lg.crt;
  const auto& s = lg.state;
  std::string key = PadRight(s.callText, 8);
  bool first = true;
  for (int i = 1; i <= lg.qsos.QsoCount(); ++i) {
    const std::string& q = lg.qsos.Contact(i);
    if (q.size() < 39 || q.compare(19, 8, key) != 0) continue;
    if (first) {
      first = false;
      OpenPane(crt, 55, s.checkPaneTop, 80, 20, 1, 7);
      crt.WriteLine(" Mc  MD  UTC   Sent Rcvd");
      crt.Window(56, s.checkPaneTop + 1, 80, 21);
      crt.TextColor(15);
    }
    crt.WriteLine(ContactSummary(q));
  }
}

}  // namespace olm
