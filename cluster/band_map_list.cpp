/*
 * Turns one band's kept spots into list rows, finds the highlighted row again after the rows are
 * rebuilt, and moves the highlight. Rows point at the book's own entries, so they must be built
 * anew once the book takes or ages out a spot; the highlight outlives them by its call and mode.
 */
#include "cluster/band_map_list.h"

#include <algorithm>
#include <cstdlib>

namespace olm {

namespace {

long long Distance(long long a, long long b) {
  return std::llabs(a - b);
}

}  // namespace

std::vector<BandMapRow> BandMapRows(const SpotBook& book, Band band,
                                    std::optional<long long> radioHertz) {
  std::vector<BandMapRow> rows;
  // Without a radio frequency the row counts as placed, so the empty optional is never read.
  bool radioPlaced = !radioHertz;
  for (const KeptSpot* spot : book.OnBand(band)) {
    // A spot exactly on the radio's frequency comes before the radio's row.
    if (!radioPlaced && spot->hertz > *radioHertz) {
      rows.push_back({nullptr, *radioHertz});
      radioPlaced = true;
    }
    rows.push_back({spot, spot->hertz});
  }
  if (!radioPlaced) rows.push_back({nullptr, *radioHertz});
  return rows;
}

std::optional<std::size_t> HighlightedRow(const std::vector<BandMapRow>& rows,
                                          const BandMapHighlight& highlight,
                                          std::optional<long long> radioHertz) {
  std::optional<std::size_t> nearest;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const KeptSpot* spot = rows[i].spot;
    if (spot == nullptr) continue;
    if (!highlight.call.Empty() && spot->call == highlight.call.View() &&
        spot->mode == highlight.mode)
      return i;
    // Without a radio frequency the first spot stays; on equal distance the earlier row does.
    if (!nearest || (radioHertz && Distance(spot->hertz, *radioHertz) <
                                       Distance(rows[*nearest].hertz, *radioHertz)))
      nearest = i;
  }
  return nearest;
}

std::size_t MovedRow(const std::vector<BandMapRow>& rows, std::size_t from, int steps) {
  std::size_t at = from;
  for (; steps != 0; steps += steps > 0 ? -1 : 1) {
    std::size_t next = at;
    do {
      // Tested before `next` moves, so it cannot pass either end. With rows spot, radio, spot,
      // five steps from 0 reach 2 and stop.
      if (steps > 0 ? next + 1 >= rows.size() : next == 0) return at;
      next = steps > 0 ? next + 1 : next - 1;
    } while (rows[next].spot == nullptr);
    at = next;
  }
  return at;
}

std::optional<std::size_t> NearestNewMultiplier(const std::vector<BandMapRow>& rows,
                                                long long hertz, const SpotScoring& scoring) {
  std::optional<std::size_t> nearest;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].spot == nullptr) continue;
    // Distance is compared first, so only a spot that would be nearer is scored.
    if (nearest && Distance(rows[i].hertz, hertz) >= Distance(rows[*nearest].hertz, hertz))
      continue;
    if (WorthOfSpot(scoring, *rows[i].spot) == SpotWorth::kNewMultiplier) nearest = i;
  }
  return nearest;
}

void Highlight(BandMapHighlight& highlight, const std::vector<BandMapRow>& rows, std::size_t row,
               std::size_t shown) {
  if (row >= rows.size() || rows[row].spot == nullptr) return;
  highlight.call = rows[row].spot->call.View();
  highlight.mode = rows[row].spot->mode;
  if (row < highlight.first) highlight.first = row;
  // With ten rows shown from 0, row 14 moves the first to 5.
  if (row >= highlight.first + shown) highlight.first = row + 1 - shown;
  // The list may have shrunk under the rows shown: no row is left empty below it.
  highlight.first = std::min(highlight.first, rows.size() > shown ? rows.size() - shown : 0);
}

}  // namespace olm
