/*
 * Measures the minutes since the last contact, credits them to that contact's band and to the
 * total, and makes this contact the new reference.
 */
#include "entry/band_time.h"

#include "base/text.h"

namespace olm {

void AddBandTime(Counters& counters, std::string_view timeText, Band band) {
  long hour = ReadNumber(timeText.substr(0, 2)) + counters.dayOffsetHours;
  long minute = timeText.size() > 2 ? ReadNumber(timeText.substr(2, 2)) : 0;
  long t = hour * 60 + minute;
  long d = t - counters.lastContactMinute;
  // An earlier time changes nothing, so the next contact is still measured from the old reference.
  if (d < 0) return;
  if (d > 10) d = 10;
  if (counters.lastContactBand) {
    auto& minutes =
        counters.bandMinutes[static_cast<std::size_t>(Number(*counters.lastContactBand))];
    minutes = static_cast<std::uint16_t>(minutes + d);
    counters.totalMinutes = static_cast<std::uint16_t>(counters.totalMinutes + d);
  }
  counters.lastContactMinute = static_cast<std::int32_t>(t);
  counters.lastContactBand = band;
}

}  // namespace olm
