// What the operator is told about the keyer port: at start-up the device that
// keys the radio, or why none does, and the lines of Devices.txt that could
// not be read; later, that the device stopped keying.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/contest_settings.h"
#include "base/keyer_state.h"
#include "platform/device_map.h"
#include "platform/keyer_port.h"
#include "platform/platform.h"

namespace olm {

// The report's rows under the set-up, from row 21 on, left of the about
// panel: which device keys the radio or that none does and, when the
// keying's timing is not protected from the rest of the machine, why. None
// for the port NONE. The speed check asks below them.
struct KeyerReportRow {
  std::string text;
  std::uint8_t colour;
};
inline constexpr int kKeyerReportTop = 21;
std::vector<KeyerReportRow> KeyerReportRows(CwPort port, const KeyerPort& keyerPort,
                                            const Delay& delay);

// The report of the port just opened (or not): its rows and, for a port that
// did not open, a line that could not be read or a report that does not fit
// its rows, a framed window that says it whole and waits for a key (Alt+X
// ends the program), then gives the screen back.
void ShowKeyerPortReport(Platform& platform, CwPort port, KeyerState& keyer,
                         const std::vector<SettingLineProblem>& problems);

// A device that stopped taking the patterns (a USB adapter pulled out) is
// told once, in the same window, after the message it failed in.
void ReportLostKeyerLines(Platform& platform, KeyerState& keyer);

}  // namespace olm
