/*
 * Draws the practice totals as a framed table, working out the hourly rate from the score and the
 * time given, with the run's seed below so that it can be read off.
 */
#include "panes/practice_score_window.h"

#include <string>

#include "base/text.h"
#include "screen/colours.h"
#include "screen/pane.h"
#include "simulator/mistakes_list.h"

namespace olm {

void ShowPracticeScore(Crt& crt, const PracticeScore& score, std::uint32_t seed,
                       std::int64_t nowMs) {
  constexpr int kLeft = 24, kTop = 6, kRight = 56, kBottom = 16;
  OpenPane(crt, kLeft, kTop, kRight, kBottom, kBlue, kWhite);
  // Short of the window's last column: a character there would scroll it.
  DrawFrame(crt, 1, 1, kRight - kLeft, kBottom - kTop + 1, kWhite);
  crt.GotoXY(9, 1);
  crt.Write(" PRACTICE SCORE ");
  const int rate = PracticeRatePerHour(score, nowMs);
  const std::pair<const char*, int> rows[] = {
      {"Contacts logged", score.logged},
      {"Copied right", score.copiedRight},
      {"Mistakes: call", score.callMistakes},
      {"          exchange", score.exchangeMistakes},
      {"Rate per hour", rate},
      {"Went away unworked", score.gaveUp},
  };
  // Rows 3 to 8 take the six values and y ends at 9 for the seed. The frame's bottom is row 11, so
  // one more value fits; a second would put the seed on the frame.
  int y = 3;
  for (const auto& [label, value] : rows) {
    crt.GotoXY(4, y++);
    crt.Write(PadRight(label, 20) + RightAligned(value, 6));
  }
  crt.GotoXY(4, y);
  crt.TextColor(kYellow);
  crt.Write("Seed " + std::to_string(seed));
}

}  // namespace olm
