/*
 * Reads and rewrites the station's power as a named text line, skipping lines it does not
 * recognise when reading.
 */
#include "setup/station_file.h"

#include <string>

#include "base/text.h"
#include "console/ascii.h"
#include "platform/setting_line.h"

namespace olm {

std::optional<Power> ReadStationFile(Files& files) {
  auto in = files.OpenRead(kStationFileName);
  if (!in) return std::nullopt;
  std::optional<Power> power;
  for (std::string line; in->ReadLine(line, 256);) {
    std::optional<SettingLine> setting = ReadSettingLine(line);
    if (!setting || !SameNameIgnoringCase(setting->name, "POWER")) continue;
    // No early exit: if POWER appears twice, the later line decides, even when its value is
    // unknown.
    power = PowerFromText(UpperCased(setting->value));
  }
  return power;
}

void WriteStationFile(Files& files, Power power) {
  files.ClearAttributes(kStationFileName);
  auto out = ReplaceOrFail(files, kStationFileName, LinkUse::kFollow);
  out->WriteLine("POWER=" + std::string(PowerText(power)));
  out->Close();
}

}  // namespace olm
