/*
 * Works out the final score and appends two tables to the working log. Both tables read the same
 * counters, in totals and per band: places 1 to 3 hold the QSOs in CW, SB and RTTY, 4 the points,
 * 5 the DXCC and 6 the province multipliers. WriteScoreTable writes the end-of-log line before its
 * table; WriteResultsByBand writes none, so it has to come second.
 */
#include "app/score_report.h"

#include <cstdio>
#include <string>

#include "base/bands.h"
#include "base/text.h"
#include "logfile/working_log.h"
#include "panes/score_pane.h"

namespace olm {

namespace {

const std::string kDashes46(46, '-');
const std::string kDashes30(30, '-');

// Pads to seven places, so 12.34 becomes three blanks and "12.3"; the percentage column relies on
// this width.
std::string OneDecimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%7.1f", value);
  return text;
}

}  // namespace

long long FinalScore(const ScoreCounters& score) {
  // The cast comes before the product so that the multiplication is done in long long. With 5000
  // points, 100 DXCC and 20 provinces the score is 5000 * 120 = 600000.
  return static_cast<long long>(score.totals[4]) * (score.totals[5] + score.totals[6]);
}

double BandShare(const ScoreCounters& score, Band band) {
  const auto& t = score.totals;
  const auto& b = score.perBand[static_cast<std::size_t>(Number(band))];
  // Also keeps the division by the total points below from meeting a zero.
  if (t[4] <= 0) return 0.0;
  // Without any multiplier the multiplier half has nothing to share.
  double mults = t[5] + t[6] > 0 ? (b[5] + b[6]) * 50.0 / (t[5] + t[6]) : 0.0;
  // A band with 20 of 50 multipliers and 300 of 1000 points gets 20 * 50 / 50 = 20 and 300 * 50 /
  // 1000 = 15, together 35 percent. The factor 50.0 also makes both divisions floating-point.
  return mults + b[4] * 50.0 / t[4];
}

void WriteScoreTable(Session& session) {
  const auto& t = session.score.totals;
  auto log =
      AppendOrFail(session.platform.files, WorkingLogName(session.state.contest), LinkUse::kFollow);
  log->WriteLine(std::string(kEndOfLog));
  log->WriteLine("");
  log->WriteLine("                SCORE TABLE");
  log->WriteLine(kDashes46);
  log->WriteLine("Band            QSOs:      Points  DXCC  Prov");
  log->WriteLine("           CW    SB  RTTY");
  log->WriteLine("");
  for (Band band : kBands) {
    const auto& b = session.score.perBand[static_cast<std::size_t>(Number(band))];
    // The widths follow the heading: after a band name of three characters, CW ends in column 13,
    // SB in 19 and RTTY in 25.
    log->WriteLine(std::string(BandText(band)) + RightAligned(b[1], 10) + RightAligned(b[2], 6) +
                   RightAligned(b[3], 6) + RightAligned(b[4], 7) + RightAligned(b[5], 7) +
                   RightAligned(b[6], 6));
  }
  log->WriteLine("");
  // The label takes six places, so a first width of 7 ends CW in column 13 again. The other widths
  // must stay equal to those of the band rows.
  log->WriteLine("Total:" + RightAligned(t[1], 7) + RightAligned(t[2], 6) + RightAligned(t[3], 6) +
                 RightAligned(t[4], 7) + RightAligned(t[5], 7) + RightAligned(t[6], 6));
  log->WriteLine(kDashes46);
  log->WriteLine("");
  log->WriteLine("TOTAL  QSOs:" + RightAligned(t[1] + t[2] + t[3], 7));
  log->WriteLine("       Points:" + RightAligned(t[4], 5));
  log->WriteLine("       Mults:" + RightAligned(t[5] + t[6], 6));
  log->WriteLine("");
  // Spells out the sum that FinalScore does, for example "5000 * (100 + 20) = 600000".
  log->WriteLine("FINAL SCORE:" + RightAligned(t[4], 6) + " * (" + std::to_string(t[5]) + " + " +
                 std::to_string(t[6]) + ") = " + std::to_string(FinalScore(session.score)));
  // For the submission made from this log, as the score is: no reader of the
  // working log takes anything after END-OF-LOG:, and the header keeps its
  // lines.
  if (const auto& power = session.state.contest.power)
    log->WriteLine("CATEGORY-POWER: " + std::string(PowerText(*power)));
  log->Close();
}

void WriteResultsByBand(Session& session) {
  const auto& t = session.score.totals;
  auto log =
      AppendOrFail(session.platform.files, WorkingLogName(session.state.contest), LinkUse::kFollow);
  log->WriteLine("");
  log->WriteLine(" TOTAL RESULT DEALED BY BANDS:");
  log->WriteLine(kDashes30);
  log->WriteLine("Band  Time   % of  Points Mult");
  log->WriteLine("            result");
  for (Band band : kBands) {
    const auto& b = session.score.perBand[static_cast<std::size_t>(Number(band))];
    // The time and the share each take seven places, the percent sign one more. Multipliers appear
    // here as one figure, DXCC and provinces added.
    log->WriteLine(std::string(BandText(band)) +
                   PadLeft(BandTimeText(session.state.counters, band), 7) +
                   OneDecimal(BandShare(session.score, band)) + "%" + RightAligned(b[4], 7) +
                   RightAligned(b[5] + b[6], 5));
  }
  log->WriteLine("");
  log->WriteLine("Sum: " + TotalTimeText(session.state.counters) + "  100.0%" +
                 RightAligned(t[4], 7) + RightAligned(t[5] + t[6], 5));
  log->WriteLine(kDashes30);
  log->Close();
}

}  // namespace olm
