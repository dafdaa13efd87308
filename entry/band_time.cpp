#include "entry/band_time.h"

#include "base/text.h"

namespace olm {

void AddBandTime(Session& session, std::string_view timeText, Band band) {
  auto& s = session.state;
  long hour = ReadNumber(timeText.substr(0, 2)) + s.counters.dayOffsetHours;
  long minute = timeText.size() > 2 ? ReadNumber(timeText.substr(2, 2)) : 0;
  long t = hour * 60 + minute;
  long d = t - s.counters.lastContactMinute;
  if (d < 0) return;
  if (d > 10) d = 10;
  if (s.counters.lastContactBand) {
    auto& minutes =
        s.counters.bandMinutes[static_cast<std::size_t>(Number(*s.counters.lastContactBand))];
    minutes = static_cast<std::uint16_t>(minutes + d);
    s.counters.totalMinutes = static_cast<std::uint16_t>(s.counters.totalMinutes + d);
  }
  s.counters.lastContactMinute = static_cast<std::int32_t>(t);
  s.counters.lastContactBand = band;
}

}  // namespace olm
