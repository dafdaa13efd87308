#include "keyer/morse.h"

#include <algorithm>
#include <optional>

#include "keyer/keyer_port_report.h"
#include "keyer/morse_table.h"
#include "keyer/speed_calibration.h"
#include "platform/device_map.h"
#include "screen/colours.h"
#include "screen/key_wait.h"
#include "screen/pane.h"

namespace olm {

namespace {

constexpr int kCheckDelayMs = 3000;

}  // namespace

void BuildMorseTable(MorseTable& morse) {
  morse = StandardMorseTable();
}

void CheckCwSpeed(Platform& p, CwPort port, KeyerState& keyer, SpeedTable& speeds) {
  Crt& crt = p.crt;
  // Under the keyer port's report: on its own two rows, or on the one row
  // left under a report of three.
  const int top = std::max(
      22, kKeyerReportTop + static_cast<int>(KeyerReportRows(port, p.keyerPort, p.delay).size()));
  const bool twoRows = top < Crt::kRows - 1;
  OpenPane(crt, 4, top, twoRows ? 38 : 44, twoRows ? top + 1 : top, kRed, kWhite);
  crt.Write("Do you need checking CW speed?");
  if (twoRows) crt.GotoXY(13, 2);
  crt.Write(twoRows ? "Y/N ?" : "  Y/N ?");
  std::optional<int> measured;
  if (AskYesOrNo(crt, p.keyboard)) {
    if (twoRows) {
      crt.GotoXY(1, 2);
    } else {
      crt.ClrScr();
    }
    crt.Write("Checking CW speed. Wait...");
    DateTime before = p.clock.Now();
    p.delay.Sleep(kCheckDelayMs);
    measured = ElapsedHundredths(before, p.clock.Now());
  }
  KeyerTiming timing =
      CalibrateKeyerTiming(measured, keyer.settings.timingCalibration, keyer.settings.pttDelayMs,
                           keyer.settings.autoCqPauseSec);
  keyer.settings.timingCalibration = timing.timingCalibration;
  keyer.pttDelayUnits = timing.pttDelayUnits;
  keyer.autoCqPauseUnits = timing.autoCqPauseUnits;
  speeds = timing.speeds;
  // A keyer of its own keys at its words per minute: the sidetone and the
  // handing over of the characters go at its pace.
  if (p.keyerPort.TakesText()) speeds = KeyerDeviceSpeeds();
  DropTypedKeys(p.keyboard);
}

void OpenKeyerPort(Platform& platform, ContestSettings& contest, KeyerState& keyer) {
  if (contest.loggingMode == LoggingMode::WRITELOG) contest.cwPort = CwPort::NONE;
  KeyerPort& port = platform.keyerPort;
  keyer.keyerLinesDriven = false;
  port.Close();
  const int number = Number(contest.cwPort);
  if (number < 1 || number > kDevicePortCount) return;  // NONE
  DeviceFile file = ReadDeviceFile(platform.files);
  KeyerDevice device = file.map.Device(number);
  // The radio keys itself through the connection its RIG line names, which
  // the logger makes while operating.
  if (device.kind == KeyerKind::kRig && contest.loggingMode == LoggingMode::OPERATING)
    device.device = file.map.rig;
  port.Open(device, {.wordsPerMinute = SpeedTable::WordsPerMinute(keyer.settings.speedStep),
                     .pttLeadMs = keyer.settings.pttDelayMs});
  ShowKeyerPortReport(platform, contest.cwPort, keyer, file.problems);
}

}  // namespace olm
