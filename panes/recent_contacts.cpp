/*
 * Paints the newest contacts in a seven-row pane, the latest at the bottom, each row built from
 * the contact's stored compact text.
 */
#include "panes/recent_contacts.h"

#include <string>

#include "base/qso_store.h"
#include "base/text.h"
#include "screen/pane.h"

namespace olm {

namespace {

// In the blanks between the time and the call.
constexpr std::size_t kPositionMarkColumn = 13;

}  // namespace

std::string DisplayRow(std::string_view compactQso) {
  StoredContact c = ReadStoredContact(compactQso);
  return c.bandLabel + " " + c.modeText + " " + c.hour + ":" + c.minute + "    " + c.call + " " +
         c.sent + " " + c.received + " " + c.points + " " + c.dxccMult + " " + c.provinceMult;
}

void ShowRecentContacts(Crt& crt, const ColourScheme& scheme, const QsoStore& qsos) {
  OpenPane(crt, 4, 14, 52, 20, scheme, kPaneColours);
  // 50 columns, one more than a row takes, so a full row stops short of the window's edge.
  crt.Window(4, 14, 53, 20);
  int count = qsos.QsoCount();
  if (count == 0) return;
  int first = 1;
  // Up to seven contacts are pushed down by blank lines: 3 contacts leave 4 lines blank. Of 20
  // contacts, 14 to 20 are shown.
  if (count <= 7) {
    for (int i = count; i < 7; ++i) crt.WriteLine();
  } else {
    first = count - 6;
  }
  for (int i = first; i <= count; ++i) {
    std::string row = DisplayRow(qsos.Contact(i));
    // Contacts are counted from 1, ids from 0.
    const ContactId& id = qsos.ids[static_cast<std::size_t>(i - 1)];
    if (id.Known() && id.position.View() != qsos.ownPosition.View())
      row.replace(kPositionMarkColumn, 2, PadRight(id.position.View().substr(0, 2), 2));
    crt.Write(row);
    // A line end after the last row would scroll the first one out of the window.
    if (i < count) crt.WriteLine();
  }
}

}  // namespace olm
