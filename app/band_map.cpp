#include "app/band_map.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "app/cluster.h"
#include "app/commands.h"
#include "app/radio.h"
#include "base/band_edges.h"
#include "base/key_binding.h"
#include "cluster/band_map_list.h"
#include "cluster/spot_worth.h"
#include "entry/key_handlers.h"
#include "panes/band_map.h"

namespace olm {

namespace {

// Where the map stands on the screen, as the pane draws it.
constexpr int kLeft = 2, kTop = 2, kRight = 53, kBottom = 20;
// Spots coming faster than this are drawn together.
constexpr std::int64_t kRedrawEveryMs = 50;
constexpr int kPage = static_cast<int>(kBandMapRowsShown);

// The map as its keys see it: the rows drawn, the one highlighted, the radio.
struct BandMapKeys {
  Session& session;
  EntryCycle& cycle;
  const std::vector<BandMapRow>& rows;
  std::optional<std::size_t> row;
  std::optional<long long> radioHertz;
  BandMapHighlight& highlight;
};
using MapBinding = Binding<BandMapKeys>;

// The radio's frequency when it is read on the map's band.
std::optional<long long> RadioOnBand(const Session& session, Band band) {
  const RigStatus& status = session.radio.status;
  if (!session.radio.heard || !status.answering) return std::nullopt;
  if (BandOfKilohertz(status.reading.hertz / 1000) != band) return std::nullopt;
  return status.reading.hertz;
}

template <int kSteps>
Reaction Move(BandMapKeys& m, key::PcKey) {
  if (m.row) Highlight(m.highlight, m.rows, MovedRow(m.rows, *m.row, kSteps), kBandMapRowsShown);
  return Reaction::NONE;
}

Reaction NearestNewMultiplierKey(BandMapKeys& m, key::PcKey) {
  std::optional<long long> from = m.radioHertz;
  if (!from && m.row) from = m.rows[*m.row].hertz;
  if (!from) return Reaction::NONE;
  const Session& s = m.session;
  const ScoringRules rules{s.dxcc, s.provinces, s.state.contest};
  if (std::optional<std::size_t> found =
          NearestNewMultiplier(m.rows, *from, {rules, s.dupes, s.score}))
    Highlight(m.highlight, m.rows, *found, kBandMapRowsShown);
  return Reaction::NONE;
}

// The radio to the spot: its frequency, and its mode when the radio is in
// another (a filter the operator chose stays otherwise).
void TuneToSpot(Session& session, const KeptSpot& spot) {
  const RigStatus& status = session.radio.status;
  const bool sameMode = status.answering && LoggerMode(status.reading.mode) == spot.mode;
  TuneRadio(session,
            {spot.hertz, sameMode ? std::nullopt : std::optional<RigMode>(RadioMode(spot.mode))});
}

// The spot's call in a fresh entry, as though it had been typed, and the
// radio on the spot.
Reaction WorkKey(BandMapKeys& m, key::PcKey) {
  if (!m.row) return Reaction::NONE;
  const KeptSpot& spot = *m.rows[*m.row].spot;
  ClearEntry(m.session, m.cycle);
  EntryLine& entry = m.session.state.entry;
  entry.callText = spot.call.View();
  entry.cursorPos = static_cast<std::uint8_t>(entry.callText.Length() + 1);
  SelectCallField(m.session.crt);
  m.session.crt.Write(entry.callText);
  TuneToSpot(m.session, spot);
  return Reaction::LEAVE | Reaction::CALL_CHANGED;
}

Reaction CloseKey(BandMapKeys&, key::PcKey) {
  return Reaction::LEAVE;
}

constexpr int kFar = std::numeric_limits<int>::max() / 2;

constexpr MapBinding kMapKeys[] = {
    {Extended(key::kUp), Move<-1>},
    {Extended(key::kDown), Move<1>},
    {Extended(key::kPgUp), Move<-kPage>},
    {Extended(key::kPgDn), Move<kPage>},
    {Extended(key::kHome), Move<-kFar>},
    {Extended(key::kEnd), Move<kFar>},
    {Plain(key::kTab), NearestNewMultiplierKey},
    {Plain(key::kEnter), WorkKey},
    {Plain(key::kEsc), CloseKey},
    {Extended(key::kAltF), CloseKey},
};

// The rows of the band and the one highlighted, the highlight kept in view.
// Only when they are drawn or a key acts on them: a busy feed would sort
// them for nothing at every spot.
struct MapRows {
  std::optional<long long> radio;
  std::vector<BandMapRow> rows;
  std::optional<std::size_t> row;
};
MapRows Lay(const Session& session, Band band, BandMapHighlight& highlight) {
  MapRows map;
  map.radio = RadioOnBand(session, band);
  map.rows = BandMapRows(session.cluster.spots, band, map.radio);
  map.row = HighlightedRow(map.rows, highlight, map.radio);
  if (map.row) Highlight(highlight, map.rows, *map.row, kBandMapRowsShown);
  return map;
}

void Draw(Session& session, Band band, const std::vector<BandMapRow>& rows,
          const BandMapHighlight& highlight, std::optional<std::size_t> row) {
  const ScoringRules rules{session.dxcc, session.provinces, session.state.contest};
  const SpotScoring scoring{rules, session.dupes, session.score};
  // Only the rows shown are scored, so a busy band costs no more than a quiet one.
  std::vector<SpotWorth> worth;
  for (std::size_t i = highlight.first; i < rows.size() && worth.size() < kBandMapRowsShown; ++i)
    worth.push_back(rows[i].spot != nullptr ? WorthOfSpot(scoring, *rows[i].spot)
                                            : SpotWorth::kPoints);
  ShowBandMap(session.crt, session.state.display.scheme,
              {.band = band,
               .rows = rows,
               .first = highlight.first,
               .worth = worth,
               .highlighted = row,
               .feed = session.cluster,
               .nowMs = session.platform.clock.MonotonicMs()});
}

}  // namespace

Reaction RunBandMap(Session& session, EntryCycle& cycle) {
  Crt& crt = session.crt;
  Keyboard& keys = session.platform.keyboard;
  Clock& clock = session.platform.clock;
  const Crt::Cells behind = crt.Screen();
  BandMapHighlight highlight;
  Band band = session.state.contest.band;
  Reaction ended = Reaction::NONE;
  // Never yet: the map is drawn at once.
  constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::min() / 2;
  std::int64_t drawnAtMs = kNever;
  for (bool stale = true;;) {
    // The radio may have taken the entry to another band meanwhile.
    if (session.state.contest.band != band) {
      band = session.state.contest.band;
      highlight = {};
    }
    const std::int64_t now = clock.MonotonicMs();
    if (stale && now - drawnAtMs >= kRedrawEveryMs) {
      const MapRows map = Lay(session, band, highlight);
      Draw(session, band, map.rows, highlight, map.row);
      drawnAtMs = now;
      stale = false;
    }
    // A key, the clusters' news or the radio's, the next second for the ages,
    // or the moment news that came too soon after a drawing is drawn.
    const std::int64_t until = stale ? drawnAtMs + kRedrawEveryMs : now + 1000;
    if (!keys.WaitForKey(until)) {
      const bool news = FollowCluster(session);
      const bool moved = FollowRadio(session);
      stale = stale || news || moved || clock.MonotonicMs() >= until;
      continue;
    }
    const key::PcKey k = ReadPcKey(keys);
    session.platform.rig.OperatorActive();
    // The rows as they are now: the highlight holds its spot by call and mode.
    const MapRows map = Lay(session, band, highlight);
    BandMapKeys m{session, cycle, map.rows, map.row, map.radio, highlight};
    const MapBinding* binding = Find(kMapKeys, m, k);
    if (binding == nullptr) {
      // Typed on: the key goes to the main screen.
      cycle.keyAfterMessage = k;
      break;
    }
    ended = binding->run(m, k);
    if (Has(ended, Reaction::LEAVE)) break;
    stale = true;
    drawnAtMs = kNever;  // a key is answered at once
  }
  crt.Restore(behind, kLeft, kTop, kRight, kBottom);
  return Reaction::REFRESH |
         (Has(ended, Reaction::CALL_CHANGED) ? Reaction::CALL_CHANGED : Reaction::NONE);
}

}  // namespace olm
