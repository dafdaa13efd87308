#include "base/bands.h"

#include <array>

namespace olm {

namespace {

constexpr std::array<std::string_view, 6> kBandTexts = {"1.8", "3.5", "7  ", "14 ", "21 ", "28 "};
constexpr std::array<std::string_view, 6> kFrequencies = {" 1800", " 3500", " 7000",
                                                          "14000", "21000", "28000"};
constexpr std::array<std::string_view, 6> kLabels = {"1.8", "3.5", "7", "14", "21", "28"};
constexpr std::array<std::string_view, 3> kModes = {"CW", "SB", "RY"};

template <std::size_t N>
std::string_view Pick(const std::array<std::string_view, N>& table, int index) {
  if (index < 1 || index > static_cast<int>(N)) return table[0];
  return table[static_cast<std::size_t>(index - 1)];
}

}  // namespace

std::string_view BandText(int band) {
  return Pick(kBandTexts, band);
}
std::string_view BandFrequencyText(int band) {
  return Pick(kFrequencies, band);
}
std::string_view BandLabel(int band) {
  return Pick(kLabels, band);
}
std::string_view ModeText(int mode) {
  return Pick(kModes, mode);
}

}  // namespace olm
