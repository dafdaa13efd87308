#include "panes/recent_contacts.h"

#include <string>

#include "base/qso_store.h"
#include "screen/pane.h"

namespace olm {

std::string DisplayRow(std::string_view compactQso) {
  StoredContact c = ReadStoredContact(compactQso);
  return c.bandLabel + " " + c.modeText + " " + c.hour + ":" + c.minute + "    " + c.call + " " +
         c.sent + " " + c.received + " " + c.points + " " + c.dxccMult + " " + c.provinceMult;
}

void ShowRecentContacts(Crt& crt, const ColourScheme& scheme, const QsoStore& qsos) {
  OpenPane(crt, 4, 14, 52, 20, scheme, kPaneColours);
  crt.Window(4, 14, 53, 20);
  int count = qsos.QsoCount();
  if (count == 0) return;
  int first = 1;
  if (count <= 7) {
    for (int i = count; i < 7; ++i) crt.WriteLine();
  } else {
    first = count - 6;
  }
  for (int i = first; i <= count; ++i) {
    crt.Write(DisplayRow(qsos.Contact(i)));
    if (i < count) crt.WriteLine();
  }
}

}  // namespace olm
