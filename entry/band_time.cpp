#include "entry/band_time.h"

#include "base/text.h"

namespace olm {

void AddBandTime(Logger& lg, std::string_view timeText, Band band) {
  auto& s = lg.state;
  long hour = ReadNumber(timeText.substr(0, 2)) + s.dayOffsetHours;
  long minute = timeText.size() > 2 ? ReadNumber(timeText.substr(2, 2)) : 0;
  long t = hour * 60 + minute;
  long d = t - s.lastContactMinute;
  if (d < 0) return;
  if (d > 10) d = 10;
  if (s.lastContactBand) {
    auto& minutes = s.bandMinutes[static_cast<std::size_t>(Number(*s.lastContactBand))];
    minutes = static_cast<std::uint16_t>(minutes + d);
    s.totalMinutes = static_cast<std::uint16_t>(s.totalMinutes + d);
  }
  s.lastContactMinute = static_cast<std::int32_t>(t);
  s.lastContactBand = band;
}

}  // namespace olm
