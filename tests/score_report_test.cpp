/*
 * Checks the report appended to the contest log at exit, with its score table and its division of
 * the result by bands, and the farewell that names the files written. Some tests fill the
 * session's score and counters by hand, then call WriteScoreTable before WriteResultsByBand, the
 * order on which the checked line positions depend. Others go through the confirmed exit with
 * scripted keys. Where only the report matters, Trailer drops the log lines before it.
 */
#include "app/score_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/contest.h"

namespace olm {
namespace {

using test::Contest;
using test::Outcome;

// The lines the exit appended, from "END-OF-LOG:" on.
std::vector<std::string> Trailer(const Contest& c) {
  auto lines = c.LogLines();
  // The first line equal to the whole marker starts the copy; the cast gives the signed offset
  // that iterator arithmetic takes.
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == "END-OF-LOG:") return {lines.begin() + static_cast<long>(i), lines.end()};
  // Without the marker the result is empty, so a report that was never written shows as a size
  // mismatch.
  return {};
}

TEST(ScoreReport, ALogWithoutContactsShowsZerosEverywhere) {
  Contest c;
  WriteScoreTable(c.session());
  WriteResultsByBand(c.session());
  std::vector<std::string> expected = {
      "END-OF-LOG:",
      "",
      "                SCORE TABLE",
      std::string(46, '-'),
      "Band            QSOs:      Points  DXCC  Prov",
      "           CW    SB  RTTY",
      "",
      "1.8         0     0     0      0      0     0",
      "3.5         0     0     0      0      0     0",
      "7           0     0     0      0      0     0",
      "14          0     0     0      0      0     0",
      "21          0     0     0      0      0     0",
      "28          0     0     0      0      0     0",
      "",
      "Total:      0     0     0      0      0     0",
      std::string(46, '-'),
      "",
      "TOTAL  QSOs:      0",
      "       Points:    0",
      "       Mults:     0",
      "",
      "FINAL SCORE:     0 * (0 + 0) = 0",
      "",
      " TOTAL RESULT DEALED BY BANDS:",
      std::string(30, '-'),
      "Band  Time   % of  Points Mult",
      "            result",
      "1.8   0:00    0.0%      0    0",
      "3.5   0:00    0.0%      0    0",
      "7     0:00    0.0%      0    0",
      "14    0:00    0.0%      0    0",
      "21    0:00    0.0%      0    0",
      "28    0:00    0.0%      0    0",
      "",
      "Sum:  0:00  100.0%      0    0",
      std::string(30, '-'),
  };
  // Comparing the whole vector also pins the blank lines and rules, on which the fixed indexes of
  // the later tests rest. The sum prints 100.0% even though each band has 0.0%.
  EXPECT_EQ(Trailer(c), expected);
}

TEST(ScoreReport, EachBandsShareHalfFromMultipliersHalfFromPoints) {
  Contest c;
  auto& score = c.session().score;
  // Entry 4 is the 14 row and entry 5 the 21 row. The second value lands under CW, the fifth under
  // Points and the sixth under DXCC.
  score.perBand[4] = {0, 20, 0, 0, 60, 3, 0};
  score.perBand[5] = {0, 10, 0, 0, 40, 1, 0};
  score.totals = {0, 30, 0, 0, 100, 4, 0};
  // Minutes print as hours and minutes: 307 gives 5:07 and 750 gives 12:30. The sum takes the
  // separate total, since the bands here add up to only 307.
  c.state().counters.bandMinutes[4] = 307;
  c.state().counters.totalMinutes = 750;
  WriteScoreTable(c.session());
  WriteResultsByBand(c.session());
  auto t = Trailer(c);
  // Stops the test before the indexes below could run past a short report.
  ASSERT_EQ(t.size(), 36u);
  EXPECT_EQ(t[10], "14         20     0     0     60      3     0");
  EXPECT_EQ(t[14], "Total:     30     0     0    100      4     0");
  EXPECT_EQ(t[21], "FINAL SCORE:   100 * (4 + 0) = 400");
  // Points give 50 * 60/100 = 30 and multipliers 50 * 3/4 = 37.5, together 67.5%. The 21 band gets
  // 20 + 12.5 = 32.5%.
  EXPECT_EQ(t[30], "14    5:07   67.5%     60    3");
  EXPECT_EQ(t[31], "21    0:00   32.5%     40    1");
  EXPECT_EQ(t[29], "7     0:00    0.0%      0    0");
  EXPECT_EQ(t[34], "Sum: 12:30  100.0%    100    4");
}

TEST(ScoreReport, PointsWithoutAnyMultiplierStillFinishTheExit) {
  Contest c;
  auto& score = c.session().score;
  score.perBand[3] = {0, 1, 0, 0, 10, 0, 0};
  score.totals = {0, 1, 0, 0, 10, 0, 0};
  WriteScoreTable(c.session());
  WriteResultsByBand(c.session());
  auto t = Trailer(c);
  EXPECT_EQ(t[21], "FINAL SCORE:    10 * (0 + 0) = 0");
  // All the points lie on this band, which gives the full 50%. The multiplier total is zero, so
  // that half must count as nothing instead of being divided by zero.
  EXPECT_EQ(t[29], "7     0:00   50.0%     10    0");
}

TEST(ScoreReport, TheConfirmedExitAppendsTheReportsAfterTheContacts) {
  Contest c;
  Outcome end = c.Run("JA1XYZ{Tab}5+F5ABC{Tab}6+{Alt+X}Y");
  EXPECT_EQ(end.kind, Outcome::kProgramEnded);
  auto lines = c.LogLines();
  // 13 lines stand before the contacts, then come the 2 contacts and the 36 report lines, which
  // puts the marker at index 15.
  ASSERT_GE(lines.size(), 13u + 2 + 36);
  EXPECT_EQ(lines[15], "END-OF-LOG:");
  EXPECT_EQ(lines[15 + 21], "FINAL SCORE:     4 * (2 + 0) = 8");
  EXPECT_EQ(lines.back(), std::string(30, '-'));
}

TEST(ConfirmExit, TheShellIsToldWhereTheLogsWrittenAre) {
  struct Case {
    LoggingMode mode;
    std::string log, submission;  // as named in the folder; no submission of practice
  } cases[] = {
      {LoggingMode::OPERATING, "DL1ABC.log", "DL1ABC.cbr"},
      {LoggingMode::WRITELOG, "DL1ABC.log", "DL1ABC.cbr"},
      {LoggingMode::CW_PLAY, "DL1ABC-practice.log", ""},
  };
  for (const auto& c : cases) {
    Contest contest({.loggingMode = c.mode});
    ASSERT_TRUE(SameNameIgnoringCase(contest.LogName(), c.log)) << contest.LogName();
    // Built from the name as it is really spelled, because the farewell is compared exactly while
    // the check above ignores case.
    const std::string onDisk = contest.Folder() + "/" + contest.LogName();
    Outcome end = contest.Run("{Alt+X}Y");
    ASSERT_EQ(end.kind, Outcome::kProgramEnded) << end.error;
    std::string expected = "Written: the " +
                           std::string(c.mode == LoggingMode::CW_PLAY ? "practice" : "working") +
                           " log " + onDisk;
    if (!c.submission.empty()) {
      ASSERT_TRUE(contest.FileExists(c.submission));
      expected += " and the log to submit " + contest.Folder() + "/" + c.submission;
    }
    EXPECT_EQ(end.farewell, expected);
    // Runs for practice too, where it demands that no submission file was made.
    EXPECT_EQ(contest.FileExists("DL1ABC.cbr"), !c.submission.empty());
  }
}

TEST(ScoreReport, AFailingReportIsFatal) {
  Contest c;
  // Must be armed before the run; the failed write has to end in a fatal error, not in a normal
  // program end.
  c.files.FailWriteNumber(3);
  EXPECT_EQ(c.Run("{Alt+X}Y").kind, Outcome::kFatalIoError);
}

}  // namespace
}  // namespace olm
