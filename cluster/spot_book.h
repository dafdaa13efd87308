// The spots kept for the band map: one entry for each call on a band and in a
// mode, its latest report, the skimmers that heard it within about half a kHz
// counted. An entry not heard of again ages out, and the book never holds
// more than its capacity however long the feed runs: when full, the entry
// heard of longest ago gives way. Times are the monotonic clock's
// milliseconds.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/band.h"
#include "base/contest_settings.h"
#include "base/fixed_text.h"
#include "cluster/spot_line.h"

namespace olm {

struct KeptSpot {
  // Skimmers told apart: a count that reaches it means so many or more.
  static constexpr std::size_t kSkimmersTold = 16;

  FixedText<16> call;
  std::uint32_t callHash = 0;  // looked at first: a busy band holds thousands of calls
  long long hertz = 0;  // where it was first heard, within kSameFrequencyHertz of each report
  Band band = Band::M20;
  Mode mode = Mode::CW;
  SpotSource source = SpotSource::kCluster;  // of the latest report
  FixedText<16> spotter;                     // of the latest report
  FixedText<32> comment;                     // of the latest report
  std::int64_t firstMs = 0, lastMs = 0;      // the first and the latest report
  std::uint8_t skimmers = 0;                 // different skimmers that heard it here
  std::array<std::uint32_t, kSkimmersTold> skimmersHeard{};  // their calls' hashes
};

class SpotBook {
 public:
  // A few thousand calls on each band, about a megabyte.
  static constexpr std::size_t kCapacity = 8192;
  static constexpr std::int64_t kDefaultAgeMs = 30 * 60 * 1000;
  // Reports of one call nearer than this are one entry.
  static constexpr long long kSameFrequencyHertz = 500;

  explicit SpotBook(std::int64_t ageMs = kDefaultAgeMs, std::size_t capacity = kCapacity);

  // A spot heard at `nowMs`; false for one off the contest's bands or in a
  // mode the contest has not, which is not kept.
  bool Take(const Spot& spot, std::int64_t nowMs);
  // Drops the entries not heard of for the age; true when any went.
  bool AgeOut(std::int64_t nowMs);

  // The entries of a band, in the order of their frequencies.
  std::vector<const KeptSpot*> OnBand(Band band) const;
  std::size_t Size() const { return spots_.size(); }
  std::int64_t AgeMs() const { return ageMs_; }

 private:
  std::int64_t ageMs_;
  std::size_t capacity_;
  std::vector<KeptSpot> spots_;  // in no order
};

}  // namespace olm
