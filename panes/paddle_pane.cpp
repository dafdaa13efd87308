/*
 * Draws either the contest title or the paddle's latest text in one slot of the top row, padded to
 * full width so that the shorter one wipes the longer.
 */
#include "panes/paddle_pane.h"

#include <string>

#include "base/text.h"
#include "screen/colours.h"
#include "screen/pane.h"

namespace olm {

void ShowPaddle(Crt& crt, const ColourScheme& scheme, std::string_view sent,
                std::string_view title) {
  // One column more than written, so the last character does not scroll the row.
  crt.Window(kPaddlePaneColumn, 1, kPaddlePaneColumn + kPaddlePaneWidth, 1);
  crt.TextBackground(SchemeColour(scheme, SchemeEntry::kStatusBackground));
  std::string text;
  if (sent.empty()) {
    crt.TextColor(kWhite);
    text = std::string(title.substr(0, kPaddlePaneWidth));
  } else {
    crt.TextColor(kYellow);
    // "PDL " takes 4 of the 28 columns, leaving 24: of 30 characters sent, the first 6 are
    // dropped.
    constexpr std::size_t kShown = kPaddlePaneWidth - 4;
    text = "PDL " + std::string(sent.size() > kShown ? sent.substr(sent.size() - kShown) : sent);
  }
  crt.GotoXY(1, 1);
  crt.Write(PadRight(text, kPaddlePaneWidth));
  UseColours(crt, scheme, kEntryColours);
}

}  // namespace olm
