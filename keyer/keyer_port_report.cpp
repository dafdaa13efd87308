#include "keyer/keyer_port_report.h"

#include <algorithm>
#include <string>
#include <utility>

#include "screen/pane.h"
#include "screen/sound.h"

namespace olm {

namespace {

constexpr int kBlue = 1, kRed = 4, kLightRed = 12, kWhite = 15;
// The window's columns, and the text's width inside its frame.
constexpr int kLeft = 6, kRight = 75, kTextWidth = kRight - kLeft + 1 - 4;
// A file that is no device list at all need not fill the screen.
constexpr std::size_t kProblemsShown = 5;
constexpr std::string_view kNotKeyed = "The radio is NOT keyed: CW is only sounded.";
constexpr std::string_view kPrompt = "Any key to continue or \"Alt+X\" to EXIT";

std::string ProblemLine(const DeviceLineProblem& problem) {
  std::string where(kDeviceFileName);
  if (problem.line > 0) where += " line " + std::to_string(problem.line);
  return where + ": " + problem.text;
}

int RowsOf(const std::string& line) {
  return std::max<int>(1, (static_cast<int>(line.size()) + kTextWidth - 1) / kTextWidth);
}

// Two rows at most for a line, so that the window always fits the screen.
std::vector<std::string> Fitted(std::vector<std::string> lines) {
  constexpr std::size_t kMost = 2 * kTextWidth;
  for (std::string& line : lines)
    if (line.size() > kMost) line = line.substr(0, kMost - 3) + "...";
  return lines;
}

void ShowWindow(Logger& lg, std::vector<std::string> given) {
  Crt& crt = lg.crt;
  const Crt::Cells behind = crt.Screen();
  const std::vector<std::string> lines = Fitted(std::move(given));
  int rows = 0;
  for (const std::string& line : lines) rows += RowsOf(line);
  const int top = std::max(2, (Crt::kRows - rows - 2) / 2);
  const int bottom = top + rows + 1;
  OpenPane(crt, kLeft, top, kRight, bottom, kRed, kWhite);
  DrawFrame(crt, 1, 1, kRight - kLeft + 1, rows + 2, kWhite);
  crt.Window(kLeft + 2, top + 1, kRight - 2, bottom - 1);
  int row = 1;
  for (const std::string& line : lines) {
    crt.GotoXY(1, row);
    crt.Write(line);
    row += RowsOf(line);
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
  ShowWindow(lg, std::move(lines));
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
