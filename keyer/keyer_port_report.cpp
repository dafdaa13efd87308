#include "keyer/keyer_port_report.h"

#include <string>

#include "base/enum_number.h"
#include "screen/colours.h"
#include "screen/notice_window.h"
#include "screen/pane.h"
#include "screen/text_rows.h"

namespace olm {

namespace {

// A file that is no device list at all need not fill the screen.
constexpr std::size_t kProblemsShown = 5;
constexpr std::string_view kNotKeyed = "The radio is NOT keyed: CW is only sounded.";
// Left of the about panel, a row's text a column short of its pane, whose
// last cell would wrap and scroll it; the last row is the speed check's.
constexpr int kLeft = 4, kRight = 44, kRowsAtMost = 3;
constexpr std::size_t kRowWidth = kRight - kLeft;

// What the operator can do about a port that does not key.
std::string RemedyOf(const KeyerPortStatus& status) {
  if (!status.remedy.empty()) return status.remedy;
  return "Check the device, Devices.txt and the dialout or lp group.";
}

std::string PortName(CwPort port) {
  return std::string(DeviceMap::kPortNames[static_cast<std::size_t>(Number(port))]);
}

// The report's lines before they are broken into rows; none for NONE.
using ReportLine = KeyerReportRow;
std::vector<ReportLine> ReportLines(CwPort cwPort, const KeyerPort& keyerPort, const Delay& delay) {
  const int number = Number(cwPort);
  if (number < 1 || number > kDevicePortCount) return {};
  const KeyerPortStatus status = keyerPort.Status();
  const std::string port = "CW KEYER: " + PortName(cwPort);
  if (!status.open) return {{port + " not opened: NOT keyed", kLightRed}};
  std::vector<ReportLine> lines{{port + " = " + status.text, kWhite}};
  // The radio is keyed, but the machine's other work may move its edges;
  // a keyer of its own times them itself.
  if (std::string why = delay.UnprotectedTiming(); !why.empty() && !keyerPort.TakesText())
    lines.push_back({why, kYellow});
  return lines;
}

struct BrokenReport {
  std::vector<KeyerReportRow> rows;
  bool cut = false;
};
BrokenReport BreakReport(CwPort port, const KeyerPort& keyerPort, const Delay& delay) {
  BrokenReport report;
  for (const ReportLine& line : ReportLines(port, keyerPort, delay)) {
    const std::size_t left = kRowsAtMost - report.rows.size();
    if (left == 0) {
      report.cut = true;
      break;
    }
    BrokenLine broken = BreakIntoRows(line.text, kRowWidth, left);
    report.cut = report.cut || broken.cut;
    for (std::string& row : broken.rows) report.rows.push_back({std::move(row), line.colour});
  }
  return report;
}

}  // namespace

std::vector<KeyerReportRow> KeyerReportRows(CwPort port, const KeyerPort& keyerPort,
                                            const Delay& delay) {
  return BreakReport(port, keyerPort, delay).rows;
}

void ShowKeyerPortReport(Platform& platform, CwPort cwPort, KeyerState& keyer,
                         const std::vector<SettingLineProblem>& problems) {
  const KeyerPortStatus status = platform.keyerPort.Status();
  keyer.keyerLinesDriven = status.open;
  const BrokenReport report = BreakReport(cwPort, platform.keyerPort, platform.delay);
  int row = kKeyerReportTop;
  for (const KeyerReportRow& shown : report.rows) {
    OpenPane(platform.crt, kLeft, row, kRight, row, kBlue, shown.colour);
    platform.crt.Write(shown.text);
    ++row;
  }
  if (status.open && problems.empty() && !report.cut) return;
  const std::string port = "CW KEYER: " + PortName(cwPort);
  std::vector<std::string> lines;
  if (status.open) {
    for (const ReportLine& line : ReportLines(cwPort, platform.keyerPort, platform.delay))
      lines.push_back(line.text);
  } else {
    lines.push_back(port + " could not be opened:");
    lines.push_back(status.text);
    lines.emplace_back(kNotKeyed);
    lines.push_back(RemedyOf(status));
  }
  for (std::size_t i = 0; i < problems.size() && i < kProblemsShown; ++i)
    lines.push_back(ProblemText(kDeviceFileName, problems[i]));
  if (problems.size() > kProblemsShown)
    lines.push_back("... and " + std::to_string(problems.size() - kProblemsShown) +
                    " more lines that could not be read.");
  lines.emplace_back();
  lines.emplace_back(kNoticePrompt);
  ShowNoticeWindow(platform, lines);
}

void ReportLostKeyerLines(Platform& platform, KeyerState& keyer) {
  if (!keyer.keyerLinesDriven) return;
  KeyerPortStatus status = platform.keyerPort.Status();
  if (status.open) return;
  keyer.keyerLinesDriven = false;
  ShowNoticeWindow(platform,
                   {"CW KEYER: the keyer port stopped keying:", status.text, std::string(kNotKeyed),
                    RemedyOf(status), "", std::string(kNoticePrompt)});
}

}  // namespace olm
