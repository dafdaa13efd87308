// The band map as a list: the spots of one band by frequency with the radio's
// own frequency among them, the spot highlighted (held by its call and mode,
// so it stays highlighted as spots come and go), how the highlight moves, and
// which rows show.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "cluster/spot_book.h"
#include "cluster/spot_worth.h"

namespace olm {

// A row: a spot, or the radio's own frequency (no spot).
struct BandMapRow {
  const KeptSpot* spot = nullptr;
  long long hertz = 0;
};

std::vector<BandMapRow> BandMapRows(const SpotBook& book, Band band,
                                    std::optional<long long> radioHertz);

struct BandMapHighlight {
  FixedText<16> call;  // empty: none chosen yet
  Mode mode = Mode::CW;
  std::size_t first = 0;  // the first row shown
};

// The row of the highlighted spot; when it is gone (or none was chosen), the
// spot nearest the radio's frequency, else the first. None without spots.
std::optional<std::size_t> HighlightedRow(const std::vector<BandMapRow>& rows,
                                          const BandMapHighlight& highlight,
                                          std::optional<long long> radioHertz);
// The spot `steps` spot rows on from `from` (back when negative), kept within
// the list.
std::size_t MovedRow(const std::vector<BandMapRow>& rows, std::size_t from, int steps);
// The new-multiplier spot nearest to `hertz`; none when no spot is one.
std::optional<std::size_t> NearestNewMultiplier(const std::vector<BandMapRow>& rows,
                                                long long hertz, const SpotScoring& scoring);
// The highlight on that row, and the rows shown (`shown` of them) moved just
// enough to show it.
void Highlight(BandMapHighlight& highlight, const std::vector<BandMapRow>& rows, std::size_t row,
               std::size_t shown);

}  // namespace olm
