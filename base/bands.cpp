/*
 * Translates band and mode numbers into texts and frequencies by looking them up in fixed tables.
 * The numbers count from 1 and the tables from 0, so each lookup subtracts one, and a number out
 * of range falls back to the first entry instead of reading outside the table.
 */
#include "base/bands.h"

#include <array>

#include "base/text.h"

namespace olm {

namespace {

// The blanks make each text three characters wide, which the score report's columns rely on.
constexpr std::array<std::string_view, 6> kBandTexts = {"1.8", "3.5", "7  ", "14 ", "21 ", "28 "};
constexpr std::array<std::string_view, 6> kFrequencies = {" 1800", " 3500", " 7000",
                                                          "14000", "21000", "28000"};
constexpr std::array<std::string_view, 6> kLabels = {"1.8", "3.5", "7", "14", "21", "28"};
constexpr std::array<std::string_view, 3> kModes = {"CW", "SB", "RY"};

// CW, phone and RTTY segment starts of each band.
constexpr std::array<std::array<long long, 3>, 6> kSegmentStarts = {{{1800, 1840, 1838},
                                                                     {3500, 3600, 3580},
                                                                     {7000, 7050, 7040},
                                                                     {14000, 14150, 14080},
                                                                     {21000, 21200, 21080},
                                                                     {28000, 28300, 28080}}};

// The limit follows from the table's own size: with the six band texts, index 4 gives "14 ", while
// 0 and 7 both give "1.8".
template <std::size_t N>
std::string_view Pick(const std::array<std::string_view, N>& table, int index) {
  if (index < 1 || index > static_cast<int>(N)) return table[0];
  return table[static_cast<std::size_t>(index - 1)];
}

}  // namespace

std::string_view BandText(Band band) {
  return Pick(kBandTexts, Number(band));
}
std::string_view BandLabel(Band band) {
  return Pick(kLabels, Number(band));
}
std::string_view ModeText(int mode) {
  return Pick(kModes, mode);
}

std::string FrequencyText(Band band, long long kilohertz) {
  // A frequency outside the six bands yields an empty optional, which equals no band, so it takes
  // the fixed text too. On 20 m, 14025 gives "14025", but 7010 gives "14000".
  if (kilohertz > 0 && BandOfKilohertz(kilohertz) == band) return RightAligned(kilohertz, 5);
  return std::string(Pick(kFrequencies, Number(band)));
}

long long SegmentStartKilohertz(Band band, int mode) {
  int row = Number(band);
  // Band and mode are corrected separately, so a bad mode still keeps its band and gets the CW
  // start. 40 m with mode 2 reads row 2, column 1: 7050.
  if (row < 1 || row > kBandCount) row = 1;
  if (mode < 1 || mode > 3) mode = 1;
  return kSegmentStarts[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(mode - 1)];
}

}  // namespace olm
