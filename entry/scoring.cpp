/*
 * Works out points and multipliers and adds them to the score, per band and in the totals alike:
 * index 4 holds points, 5 the DXCC multipliers and 6 the provinces. The log texts are filled in
 * the same step, so a multiplier shows only on the contact that earned it.
 */
#include "entry/scoring.h"

#include "base/text.h"
#include "refdata/dxcc.h"
#include "refdata/provinces.h"

namespace olm {

std::string ProvinceKey(std::string_view exchange) {
  if (exchange.empty() || exchange[0] < 'A' || exchange[0] > 'Z') return "  ";
  // A single letter still gives a key of two characters: "M" becomes "M ".
  std::string key = PadRight(exchange.substr(0, 2), 2);
  if (key == "FC") return "FO";
  if (key == "PS") return "PU";
  return key;
}

std::string ZeroFilledSerial(std::string_view exchange) {
  if (exchange.empty() || exchange[0] < '0' || exchange[0] > '9') return std::string(exchange);
  if (exchange.size() == 1) return "00" + std::string(exchange);
  if (exchange.size() == 2) return "0" + std::string(exchange);
  return std::string(exchange);
}

void CountContact(ScoreCounters& score, Band band, int mode) {
  ++score.perBand[static_cast<std::size_t>(Number(band))][static_cast<std::size_t>(mode)];
  ++score.totals[static_cast<std::size_t>(mode)];
}

void ScoreQso(Session& session, Band band, std::string_view provinceKey, FixedText<4>& exchange,
              ScoringTexts& texts) {
  auto& score = session.score;
  const auto& s = session.state;
  auto b = static_cast<std::size_t>(Number(band));
  int points = 0;
  if (!s.entry.isItalian) {
    // The own entity brings 0 points but can still be a new multiplier below.
    if (s.entry.entityIndex != s.contest.ownEntityIndex)
      points =
          EntityContinent(session.dxcc, s.entry.entityIndex) == s.contest.ownContinentCode ? 1 : 3;
    auto& worked = score.dxccWorked[s.entry.entityIndex][b];
    if (!worked) {
      texts.dxccMult = std::string(EntityLabel(session.dxcc, s.entry.entityIndex).substr(0, 4));
      worked = true;
      ++score.perBand[b][5];
      ++score.totals[5];
    }
  } else if (!s.contest.ownIsItalian) {
    points = 10;
    // Index 0 means not found; the 10 points stand even then.
    if (int index = FindProvince(session.provinces, provinceKey)) {
      auto& worked = score.provinceWorked[static_cast<std::size_t>(index)][b];
      if (!worked) {
        texts.provinceMult = std::string(provinceKey);
        worked = true;
        ++score.perBand[b][6];
        ++score.totals[6];
      }
    } else {
      std::string marked = PadRight(exchange, 4);
      // Padding has made sure of a fourth place: "XX" becomes "XX ?".
      marked[3] = '?';
      exchange = marked;
    }
  }
  score.perBand[b][4] += points;
  score.totals[4] += points;
  // Also reached with 0 points, as between two Italian stations.
  texts.points = RightAligned(points, 2);
}

}  // namespace olm
