/*
 * Builds the network's state as one line of text, part by part, and paints it in a field of fixed
 * width.
 */
#include "panes/station_pane.h"

#include <string>

#include "base/text.h"
#include "screen/colours.h"
#include "screen/pane.h"

namespace olm {

void ShowStation(Crt& crt, const ColourScheme& scheme, const StationShown& shown) {
  // A server not reached is the common case and says least; a login refused
  // needs the operator.
  std::string text = shown.link.connected ? "NET " + std::to_string(shown.positions) + " POS"
                     : shown.link.problem.empty() || shown.link.problem == kNoServer
                         ? std::string("NET LOST")
                         : "NET " + UpperCased(shown.link.problem);
  // The parts go from left to right, and the cut below takes from the end: "NET 3 POS +12 B9901"
  // already fills all 19 columns.
  if (shown.unsent > 0) text += " +" + std::to_string(shown.unsent);
  if (shown.blockSerial) text += " B" + std::to_string(*shown.blockSerial);
  if (shown.ownSerial) text += " OWN#";
  // The window is 20 columns wide for 19 characters, so the last one does not wrap the cursor in
  // this one-row window.
  crt.Window(kStationPaneColumn, 1, kStationPaneColumn + kStationPaneWidth, 1);
  crt.TextBackground(SchemeColour(scheme, SchemeEntry::kStatusBackground));
  crt.TextColor(shown.link.connected ? kLightGreen : kLightRed);
  crt.GotoXY(1, 1);
  // The padding wipes out what a longer text left behind.
  crt.Write(PadRight(text.substr(0, kStationPaneWidth), kStationPaneWidth));
  UseColours(crt, scheme, kEntryColours);
}

}  // namespace olm
