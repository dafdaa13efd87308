#include "keyer/keyer_port_report.h"

#include <algorithm>
#include <string>

#include "screen/pane.h"
#include "screen/sound.h"

namespace olm {

namespace {

constexpr int kBlue = 1, kRed = 4, kLightRed = 12, kWhite = 15;
// The window's columns; its frame stands a column in from each side (a frame
// in the last column would wrap and scroll), the text two more.
constexpr int kLeft = 3, kRight = 78;
constexpr std::size_t kTextWidth = kRight - kLeft + 1 - 6;
// A file that is no device list at all need not fill the screen.
constexpr std::size_t kProblemsShown = 5;
constexpr std::string_view kNotKeyed = "The radio is NOT keyed: CW is only sounded.";
constexpr std::string_view kPrompt = "Any key to continue or \"Alt+X\" to EXIT";

std::string ProblemLine(const DeviceLineProblem& problem) {
  std::string where(kDeviceFileName);
  if (problem.line > 0) where += " line " + std::to_string(problem.line);
  return where + ": " + problem.text;
}

// The rows of the window: a line breaks at its last blank that fits, and
// takes two rows at most, so that the window always fits the screen.
std::vector<std::string> Rows(const std::vector<std::string>& lines) {
  std::vector<std::string> rows;
  for (std::string_view line : lines) {
    for (int part = 1; part <= 2; ++part) {
      if (line.size() <= kTextWidth) {
        rows.emplace_back(line);
        break;
      }
      std::size_t cut = line.rfind(' ', kTextWidth);
      if (cut == std::string_view::npos || cut == 0) cut = kTextWidth;
      if (part == 2) {
        rows.push_back(std::string(line.substr(0, kTextWidth - 3)) + "...");
        break;
      }
      rows.emplace_back(line.substr(0, cut));
      line.remove_prefix(cut);
      while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    }
  }
  return rows;
}

void ShowWindow(Logger& lg, const std::vector<std::string>& lines) {
  Crt& crt = lg.crt;
  const Crt::Cells behind = crt.Screen();
  const std::vector<std::string> rows = Rows(lines);
  const int count = static_cast<int>(rows.size());
  const int top = std::max(2, (Crt::kRows - count - 2) / 2);
  const int bottom = top + count + 1;
  OpenPane(crt, kLeft, top, kRight, bottom, kRed, kWhite);
  DrawFrame(crt, 2, 1, kRight - kLeft, count + 2, kWhite);
  crt.Window(kLeft + 3, top + 1, kRight - 3, bottom - 1);
  for (int row = 1; row <= count; ++row) {
    crt.GotoXY(1, row);
    crt.Write(rows[static_cast<std::size_t>(row - 1)]);
  }
  PlayAlert(lg.platform, true);
  crt.Restore(behind);
}

}  // namespace

void ShowKeyerPortReport(Logger& lg, std::string_view portName, const KeyerPortStatus& status,
                         const std::vector<DeviceLineProblem>& problems) {
  lg.state.keyerLinesDriven = status.open;
  const std::string port = "CW KEYER: " + std::string(portName);
  const std::string opened = port + " = " + status.text;
  // Under the set-up it completes, as far as the row holds.
  OpenPane(lg.crt, 4, 21, 44, 21, kBlue, status.open ? kWhite : kLightRed);
  lg.crt.Write((status.open ? opened : port + " not opened: NOT keyed").substr(0, 41));
  if (status.open && problems.empty()) return;
  std::vector<std::string> lines;
  if (status.open) {
    lines.push_back(opened);
  } else {
    lines.push_back(port + " could not be opened:");
    lines.push_back(status.text);
    lines.emplace_back(kNotKeyed);
    lines.push_back("Check the device, Devices.txt and the dialout or lp group.");
  }
  for (std::size_t i = 0; i < problems.size() && i < kProblemsShown; ++i)
    lines.push_back(ProblemLine(problems[i]));
  if (problems.size() > kProblemsShown)
    lines.push_back("... and " + std::to_string(problems.size() - kProblemsShown) +
                    " more lines that could not be read.");
  lines.emplace_back();
  lines.emplace_back(kPrompt);
  ShowWindow(lg, lines);
}

void ReportLostKeyerLines(Logger& lg) {
  auto& s = lg.state;
  if (!s.keyerLinesDriven) return;
  KeyerPortStatus status = lg.platform.keyerPort.Status();
  if (status.open) return;
  s.keyerLinesDriven = false;
  ShowWindow(lg, {"CW KEYER: the keyer port stopped keying:", status.text, std::string(kNotKeyed),
                  "", std::string(kPrompt)});
}

}  // namespace olm
