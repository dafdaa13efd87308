// The frequency field of a Cabrillo QSO line: kilohertz (14025), or for the
// bands from 50 MHz up possibly a band designator (50, 144, 432, 1.2G).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace olm {

// The frequency in kilohertz: a whole number of at least 1000 with at most
// nine digits. Designators are smaller or not numbers at all. (Inline: an
// optional number returned from a call goes through memory, slowly.)
inline std::optional<std::uint32_t> KilohertzFrequency(std::string_view field) {
  if (field.empty() || field.size() > 9) return std::nullopt;
  std::uint32_t value = 0;
  for (char c : field) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint32_t>(c - '0');
  }
  if (value < 1000) return std::nullopt;
  return value;
}
// As ADIF wants it: 14025 kHz is "14.025".
std::string MegahertzText(std::uint32_t kilohertz);
// The ADIF band ("20m"), or empty when the field is no frequency of the
// bands from 160 m to 10 m.
std::string_view BandForFrequency(std::string_view field);
// The same for a frequency already read.
std::string_view BandForKilohertz(std::uint32_t kilohertz);

}  // namespace olm
