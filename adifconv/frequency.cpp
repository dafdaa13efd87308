#include "adifconv/frequency.h"

#include <array>
#include <iterator>

#include "base/band_edges.h"

namespace olm {

namespace {

struct BandPrefix {
  std::string_view digits;
  std::string_view band;
};

// The leading digits of the frequencies in kilohertz of each band; the first
// match counts. 17 m (18068 kHz) is told from 160 m (1810 kHz) by its length.
constexpr std::array kBandPrefixes = {
    BandPrefix{"10", "30m"},  BandPrefix{"13", "20m"},  BandPrefix{"14", "20m"},
    BandPrefix{"18", "160m"}, BandPrefix{"19", "160m"}, BandPrefix{"20", "15m"},
    BandPrefix{"21", "15m"},  BandPrefix{"24", "12m"},  BandPrefix{"25", "12m"},
    BandPrefix{"27", "10m"},  BandPrefix{"28", "10m"},  BandPrefix{"29", "10m"},
    BandPrefix{"34", "80m"},  BandPrefix{"35", "80m"},  BandPrefix{"36", "80m"},
    BandPrefix{"37", "80m"},  BandPrefix{"38", "80m"},  BandPrefix{"69", "40m"},
    BandPrefix{"70", "40m"},  BandPrefix{"71", "40m"},  BandPrefix{"72", "40m"},
    BandPrefix{"73", "40m"},
};

// The table reads HF frequencies only: 144300 or a designator like 144
// begins with 14 too, but is no 20 m contact.
constexpr std::uint32_t kTopOfTableKhz = 30000;

// The same table by the number of the two digits, 10 to 99.
constexpr std::array<std::string_view, 100> kBandByLead = [] {
  std::array<std::string_view, 100> bands{};
  for (const auto& prefix : kBandPrefixes) {
    auto lead = static_cast<std::size_t>((prefix.digits[0] - '0') * 10 + (prefix.digits[1] - '0'));
    if (bands[lead].empty()) bands[lead] = prefix.band;
  }
  return bands;
}();

}  // namespace

std::string MegahertzText(std::uint32_t kilohertz) {
  // Digits from the last, with the point before the last three: room for
  // every digit of any number and the point.
  char text[11];
  char* begin = std::end(text);
  for (int digits = 0; digits < 4 || kilohertz > 0; ++digits, kilohertz /= 10) {
    if (digits == 3) *--begin = '.';
    *--begin = static_cast<char>('0' + kilohertz % 10);
  }
  return std::string(begin, std::end(text));
}

std::string_view BandForFrequency(std::string_view field) {
  auto kilohertz = KilohertzFrequency(field);
  return kilohertz ? BandForKilohertz(*kilohertz) : std::string_view();
}

std::string_view BandForKilohertz(std::uint32_t kilohertz) {
  // Any frequency inside a contest band is that band (3950 kHz or 2000 kHz
  // too, which the leading digits would miss).
  static constexpr std::array<std::string_view, 6> kContestBands = {"160m", "80m", "40m",
                                                                    "20m",  "15m", "10m"};
  if (std::optional<Band> band = BandOfKilohertz(kilohertz))
    return kContestBands[static_cast<std::size_t>(Number(*band) - 1)];
  if (kilohertz < 1000 || kilohertz >= kTopOfTableKhz) return {};
  // Four or five digits: the first two of them.
  bool fiveDigits = kilohertz >= 10000;
  std::uint32_t lead = kilohertz / (fiveDigits ? 1000 : 100);
  if (fiveDigits && lead == 18) return "17m";
  return kBandByLead[lead];
}

}  // namespace olm
