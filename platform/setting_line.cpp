/*
 * Splits a line at its first equals sign and trims both halves: "A = b=c" gives "A" and "b=c". The
 * results are views, so the caller's line must outlive them.
 */
#include "platform/setting_line.h"

namespace olm {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
    text.remove_suffix(1);
  return text;
}

std::optional<SettingLine> ReadSettingLine(std::string_view line) {
  std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return SettingLine{Trimmed(line.substr(0, equals)), Trimmed(line.substr(equals + 1))};
}

}  // namespace olm
