#include "panes/recent_contacts.h"

#include <string>

#include "screen/pane.h"

namespace olm {

std::string DisplayRow(const std::string& q) {
  std::string c = q;
  c.resize(47, ' ');
  return c.substr(10, 3) + " " + c.substr(13, 2) + " " + c.substr(15, 2) + ":" + c.substr(17, 2) +
         "    " + c.substr(19, 12) + " " + c.substr(31, 4) + " " + c.substr(35, 4) + " " +
         c.substr(39, 2) + " " + c.substr(41, 4) + " " + c.substr(45, 2);
}

void ShowRecentContacts(Logger& lg) {
  Crt& crt = lg.crt;
  OpenPane(crt, 4, 14, 52, 20, lg.state.scheme, kPaneColours);
  crt.Window(4, 14, 53, 20);
  int count = lg.qsos.QsoCount();
  if (count == 0) return;
  int first = 1;
  if (count <= 7) {
    for (int i = count; i < 7; ++i) crt.WriteLine();
  } else {
    first = count - 6;
  }
  for (int i = first; i <= count; ++i) {
    crt.Write(DisplayRow(lg.qsos.Contact(i)));
    if (i < count) crt.WriteLine();
  }
}

}  // namespace olm
