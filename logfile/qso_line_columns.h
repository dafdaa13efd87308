// Where a QSO line of the working log holds each field: the writer places the
// fields there and the reader takes them from there.
#pragma once

#include <array>
#include <cstddef>

namespace olm::qso_line {

struct Column {
  std::size_t first;  // 1-based
  std::size_t width;
  constexpr std::size_t Last() const { return first + width - 1; }
};

inline constexpr std::size_t kWidth = 90;
inline constexpr Column kTag{1, 4};  // "QSO:"
inline constexpr Column kFrequency{6, 5};
inline constexpr Column kMode{12, 2};
inline constexpr Column kDate{15, 10};
inline constexpr Column kTime{26, 4};  // hour and minute
inline constexpr Column kOwnCall{31, 12};
inline constexpr Column kSentReport{45, 4};
inline constexpr Column kSent{49, 4};
inline constexpr Column kCall{56, 12};
inline constexpr Column kReceivedReport{70, 4};
inline constexpr Column kReceived{74, 4};
inline constexpr Column kPoints{80, 2};  // right-aligned
inline constexpr Column kDxccMult{84, 4};
inline constexpr Column kProvinceMult{89, 2};

// The fields up to the received report in line order; only blanks lie
// between two of them.
inline constexpr std::array<Column, 9> kLeadingFields{
    kFrequency, kMode, kDate, kTime, kOwnCall, kSentReport, kSent, kCall, kReceivedReport};

}  // namespace olm::qso_line
