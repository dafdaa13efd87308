#include "setup/station_file.h"

#include <string>

#include "platform/setting_line.h"

namespace olm {

std::optional<Power> ReadStationFile(Files& files) {
  auto in = files.OpenRead(kStationFileName);
  if (!in) return std::nullopt;
  std::optional<Power> power;
  for (std::string line; in->ReadLine(line, 256);) {
    std::optional<SettingLine> setting = ReadSettingLine(line);
    if (!setting || !SameNameIgnoringCase(setting->name, "POWER")) continue;
    std::string value(setting->value);
    for (char& c : value)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    power = PowerFromText(value);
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
