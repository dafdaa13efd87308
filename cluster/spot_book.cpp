#include "cluster/spot_book.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "base/band_edges.h"

namespace olm {

namespace {

// FNV-1a: a skimmer told apart by its call.
std::uint32_t HashOf(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  for (char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

void CountSkimmer(KeptSpot& kept, std::string_view skimmer) {
  if (kept.skimmers == KeptSpot::kSkimmersTold) return;
  const std::uint32_t hash = HashOf(skimmer);
  const auto heard = kept.skimmersHeard.begin() + kept.skimmers;
  if (std::find(kept.skimmersHeard.begin(), heard, hash) != heard) return;
  *heard = hash;
  ++kept.skimmers;
}

}  // namespace

SpotBook::SpotBook(std::int64_t ageMs, std::size_t capacity) : ageMs_(ageMs), capacity_(capacity) {
  spots_.reserve(capacity_);
}

bool SpotBook::Take(const Spot& spot, std::int64_t nowMs) {
  std::optional<Band> band = BandOfKilohertz(spot.hertz / 1000);
  if (!band) return false;
  std::optional<Mode> mode = ContestModeOf(spot, *band);
  if (!mode) return false;
  const std::uint32_t callHash = HashOf(spot.call);
  auto same = std::find_if(spots_.begin(), spots_.end(), [&](const KeptSpot& k) {
    return k.callHash == callHash && k.band == *band && k.mode == *mode && k.call == spot.call;
  });
  if (same == spots_.end()) {
    if (spots_.size() == capacity_) {
      // The one heard of longest ago gives way.
      same = std::min_element(
          spots_.begin(), spots_.end(),
          [](const KeptSpot& a, const KeptSpot& b) { return a.lastMs < b.lastMs; });
      *same = KeptSpot{};
    } else {
      same = spots_.emplace(spots_.end());
    }
    same->firstMs = nowMs;
    same->hertz = spot.hertz;
  } else if (std::abs(same->hertz - spot.hertz) > kSameFrequencyHertz) {
    // It moved: what was heard where it was no longer counts.
    same->skimmers = 0;
    same->firstMs = nowMs;
    same->hertz = spot.hertz;
  }
  // The frequency stays where it was first heard, so that the skimmers'
  // small differences neither move the entry nor add up.
  KeptSpot& kept = *same;
  kept.call = spot.call;
  kept.callHash = callHash;
  kept.band = *band;
  kept.mode = *mode;
  kept.source = spot.source;
  kept.spotter = spot.spotter;
  kept.comment = spot.comment;
  kept.lastMs = nowMs;
  if (spot.source == SpotSource::kSkimmer) CountSkimmer(kept, spot.spotter);
  return true;
}

bool SpotBook::AgeOut(std::int64_t nowMs) {
  const std::size_t before = spots_.size();
  std::erase_if(spots_, [&](const KeptSpot& k) { return nowMs - k.lastMs >= ageMs_; });
  return spots_.size() != before;
}

std::vector<const KeptSpot*> SpotBook::OnBand(Band band) const {
  // Sorted beside their frequencies, so that the entries themselves are read
  // only where two share one.
  std::vector<std::pair<long long, const KeptSpot*>> sorted;
  for (const KeptSpot& k : spots_)
    if (k.band == band) sorted.emplace_back(k.hertz, &k);
  std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first < b.first : a.second->call.View() < b.second->call.View();
  });
  std::vector<const KeptSpot*> on;
  on.reserve(sorted.size());
  for (const auto& [hertz, k] : sorted) on.push_back(k);
  return on;
}

}  // namespace olm
