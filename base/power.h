// The transmitter power a submission names (CATEGORY-POWER), numbered as the
// set-up's POWER list shows it, and its text in files.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "base/enum_number.h"

namespace olm {

enum class Power : std::uint8_t { HIGH = 1, LOW, QRP };

inline constexpr std::array<std::string_view, 3> kPowerTexts = {"HIGH", "LOW", "QRP"};

constexpr std::string_view PowerText(Power power) {
  return kPowerTexts[static_cast<std::size_t>(Number(power) - 1)];
}

constexpr std::optional<Power> PowerFromText(std::string_view text) {
  for (std::size_t i = 0; i < kPowerTexts.size(); ++i)
    if (kPowerTexts[i] == text) return FromNumber<Power>(static_cast<int>(i) + 1);
  return std::nullopt;
}

}  // namespace olm
