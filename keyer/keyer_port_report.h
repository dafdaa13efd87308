// What the operator is told about the keyer port: at start-up the device that
// keys the radio, or why none does, and the lines of Devices.txt that could
// not be read; later, that the device stopped keying.
#pragma once

#include <string_view>
#include <vector>

#include "base/session.h"
#include "platform/device_map.h"
#include "platform/keyer_port.h"

namespace olm {

// One line under the set-up says which device keys the radio, or that none
// does; a second, when the keying's timing is not protected from the rest of
// the machine, says why. A port that did not open, or a line that could not be read, is also a
// framed window that waits for a key (Alt+X ends the program) and then gives
// the screen back.
void ShowKeyerPortReport(Session& session, std::string_view portName, const KeyerPortStatus& status,
                         const std::vector<DeviceLineProblem>& problems);

// A device that stopped taking the patterns (a USB adapter pulled out) is
// told once, in the same window, after the message it failed in.
void ReportLostKeyerLines(Session& session);

}  // namespace olm
