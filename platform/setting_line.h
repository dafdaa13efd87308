// A line of a settings file of the working folder (Devices.txt,
// Practice.ini): "NAME = value", the blanks, tabs and line-end CR around
// either part left out.
#pragma once

#include <optional>
#include <string_view>

namespace olm {

// The text without the blanks, tabs and CR at either end.
std::string_view Trimmed(std::string_view text);

struct SettingLine {
  std::string_view name, value;
};
// The name and value of a line; none for a line without "=".
std::optional<SettingLine> ReadSettingLine(std::string_view line);

}  // namespace olm
