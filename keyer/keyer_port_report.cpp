/*
 * Tells the operator how the keyer port stands, on status lines for the set-up screen and in a
 * notice window when something needs attention. The start-up report records in keyerLinesDriven
 * whether the port opened, and the later check relies on that flag to report a loss once, and only
 * for a port that had been working.
 */
#include "keyer/keyer_port_report.h"

#include <string>

#include "screen/colours.h"
#include "screen/notice_window.h"
#include "screen/pane.h"

namespace olm {

namespace {

// A file that is no device list at all need not fill the screen.
constexpr std::size_t kProblemsShown = 5;
constexpr std::string_view kNotKeyed = "The radio is NOT keyed: CW is only sounded.";

std::string ProblemLine(const DeviceLineProblem& problem) {
  std::string where(kDeviceFileName);
  if (problem.line > 0) where += " line " + std::to_string(problem.line);
  return where + ": " + problem.text;
}

}  // namespace

void ShowKeyerPortReport(Session& session, std::string_view portName, const KeyerPortStatus& status,
                         const std::vector<DeviceLineProblem>& problems) {
  session.state.keyer.keyerLinesDriven = status.open;
  const std::string port = "CW KEYER: " + std::string(portName);
  const std::string opened = port + " = " + status.text;
  // Under the set-up it completes, as far as the row holds.
  OpenPane(session.crt, 4, 21, 44, 21, kBlue, status.open ? kWhite : kLightRed);
  // Columns 4 to 44 hold 41 characters, hence the cut.
  session.crt.Write((status.open ? opened : port + " not opened: NOT keyed").substr(0, 41));
  // The radio is keyed, but the machine's other work may move its edges.
  if (std::string why = session.platform.delay.UnprotectedTiming(); status.open && !why.empty()) {
    OpenPane(session.crt, 4, 22, 79, 22, kBlue, kYellow);
    session.crt.Write(why.substr(0, 75));
  }
  // A port that opened with no unread lines needs no window, so start-up goes on without a key
  // press.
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
  // With eight problems, five are listed and the line after them counts the other 3.
  for (std::size_t i = 0; i < problems.size() && i < kProblemsShown; ++i)
    lines.push_back(ProblemLine(problems[i]));
  if (problems.size() > kProblemsShown)
    lines.push_back("... and " + std::to_string(problems.size() - kProblemsShown) +
                    " more lines that could not be read.");
  lines.emplace_back();
  lines.emplace_back(kNoticePrompt);
  ShowNoticeWindow(session.platform, lines);
}

void ReportLostKeyerLines(Session& session) {
  auto& s = session.state;
  // Also returns when the port never opened, which the start-up report has already told.
  if (!s.keyer.keyerLinesDriven) return;
  KeyerPortStatus status = session.platform.keyerPort.Status();
  if (status.open) return;
  // Cleared so that the next call returns early instead of repeating the notice.
  s.keyer.keyerLinesDriven = false;
  ShowNoticeWindow(session.platform, {"CW KEYER: the keyer port stopped keying:", status.text,
                                      std::string(kNotKeyed), "", std::string(kNoticePrompt)});
}

}  // namespace olm
