/*
 * Paints the score pane from the counters: a row for each band, then contacts per multiplier, the
 * score and the totals. Band rows and totals go through the same column layout, and both put the
 * time at screen column 19, so their figures line up. The time texts are made by one helper, which
 * the pane shares with the functions offered to other callers.
 */
#include "panes/score_pane.h"

#include <string>

#include "base/text.h"
#include "screen/pane.h"

namespace olm {

namespace {

std::string HoursAndMinutes(long minutes) {
  long hours = minutes / 60;
  return (hours < 10 ? " " : "") + std::to_string(hours) + ":" + ZeroPadded(minutes % 60, 2);
}

}  // namespace

std::string BandTimeText(const Counters& counters, Band band) {
  return HoursAndMinutes(counters.bandMinutes[static_cast<std::size_t>(Number(band))]);
}

std::string TotalTimeText(const Counters& counters) {
  return HoursAndMinutes(counters.totalMinutes);
}

namespace {

// Contacts CW, SSB, RTTY, points, DXCC and province multipliers.
std::string Columns(const std::array<std::int32_t, 7>& counts) {
  // Element 0 of the counts is not shown, so count c has width c - 1. The widths add up to 28
  // columns.
  static constexpr std::size_t kWidths[] = {5, 4, 4, 6, 5, 4};
  std::string out;
  for (int c = 1; c <= 6; ++c)
    out += RightAligned(counts[static_cast<std::size_t>(c)], kWidths[c - 1]);
  return out;
}

}  // namespace

void ShowScorePane(Crt& crt, const ColourScheme& scheme, const ScoreCounters& score,
                   const Counters& counters, Band current) {
  crt.Window(18, 5, 52, 11);
  for (Band band : kBands) {
    UseColours(crt, scheme, band == current ? kEntryColours : kPaneColours);
    // A blank, 5 columns of time, 28 of counts and a blank fill the 35-column window exactly. The
    // cursor then wraps to the next row, so no line end is written; a changed width must keep this
    // sum.
    crt.Write(" " + BandTimeText(counters, band) +
              Columns(score.perBand[static_cast<std::size_t>(Number(band))]) + " ");
  }
  long long contacts = score.totals[1] + score.totals[2] + score.totals[3];
  long long mults = score.totals[5] + score.totals[6];
  // Tenths in whole numbers, cut and not rounded: 125 contacts over 40 multipliers give 31, shown
  // as 3.1. Without multipliers it is 0, which avoids a division by zero.
  long long q = mults > 0 ? contacts * 10 / mults : 0;
  OpenPane(crt, 4, 7, 8, 7, scheme, kPaneColours);
  crt.Write(RightAligned(q / 10, 2) + "." + std::to_string(q % 10));
  OpenPane(crt, 2, 11, 11, 11, scheme, kEntryColours);
  crt.Write(RightAligned(mults * score.totals[4], 9));
  OpenPane(crt, 19, 11, 52, 11, scheme, kEntryColours);
  crt.Write(TotalTimeText(counters) + Columns(score.totals));
}

}  // namespace olm
