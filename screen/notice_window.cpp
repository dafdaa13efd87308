/*
 * Shows a notice over the current screen and then takes it away. The lines are broken into rows
 * first, since their count sets the window's height, and the saved cells go back once PlayAlert
 * returns.
 */
#include "screen/notice_window.h"

#include <algorithm>
#include <string_view>

#include "screen/colours.h"
#include "screen/pane.h"
#include "screen/sound.h"
#include "screen/text_rows.h"

namespace olm {

namespace {

// The window's columns; its frame stands a column in from each side (a frame
// in the last column would wrap and scroll), the text two more.
constexpr int kLeft = 3, kRight = 78;
// 78 - 3 + 1 - 6 = 70 columns, the same as the text window from column 6 to 75 below.
constexpr std::size_t kTextWidth = kRight - kLeft + 1 - 6;

std::vector<std::string> Rows(const std::vector<std::string>& lines) {
  std::vector<std::string> rows;
  for (std::string_view line : lines)
    for (std::string& row : BreakIntoRows(line, kTextWidth, 2).rows) rows.push_back(std::move(row));
  return rows;
}

}  // namespace

bool NoticeIfNotAFile(Platform& platform, std::string_view name, std::string_view goesOn) {
  std::string what = platform.files.NotAFile(name);
  if (what.empty()) return false;
  ShowNoticeWindow(platform, {NotAFileText(name, what) + " in the working folder.",
                              std::string(goesOn), "", std::string(kNoticePrompt)});
  return true;
}

void ShowNoticeWindow(Platform& platform, const std::vector<std::string>& lines) {
  Crt& crt = platform.crt;
  // Must be saved before OpenPane, which clears the cells it covers.
  const Crt::Cells behind = crt.Screen();
  const std::vector<std::string> rows = Rows(lines);
  const int count = static_cast<int>(rows.size());
  // Centres the rows and their two frame lines, never above row 2. On 25 rows, 6 rows of text give
  // top 8 and bottom 15.
  const int top = std::max(2, (Crt::kRows - count - 2) / 2);
  const int bottom = top + count + 1;
  OpenPane(crt, kLeft, top, kRight, bottom, kRed, kWhite);
  // Counted within the pane, so columns 2 to 75 are screen columns 4 to 77; the Window call after
  // it takes screen columns.
  DrawFrame(crt, 2, 1, kRight - kLeft, count + 2, kWhite);
  crt.Window(kLeft + 3, top + 1, kRight - 3, bottom - 1);
  for (int row = 1; row <= count; ++row) {
    crt.GotoXY(1, row);
    crt.Write(rows[static_cast<std::size_t>(row - 1)]);
  }
  PlayAlert(platform, true);
  crt.Restore(behind);
}

}  // namespace olm
