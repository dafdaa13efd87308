#include "simulator/new_caller.h"

#include <string>

#include "base/text.h"
#include "simulator/band_sound.h"
#include "simulator/call_areas.h"

namespace olm {

namespace {

// The call of a station entry (its first 10 characters, up to a blank) and,
// when the entry knows it, the province.
struct DrawnStation {
  std::string call;
  std::string province;
};

DrawnStation DrawStation(const DupeTable& stations, Random& random) {
  const DupeEntry& entry = stations.Nth(
      static_cast<std::size_t>(random.Next(static_cast<int>(stations.StationCount()))));
  DrawnStation drawn{std::string(entry.Call()), {}};
  if (entry.Province()[0] >= 'A' && entry.Province()[0] <= 'Z') drawn.province = entry.Province();
  return drawn;
}

std::string ProvinceOfArea(std::string_view call, Random& random) {
  std::string_view codes = ProvincesByCallArea[static_cast<std::size_t>(CallArea(call))];
  auto index = static_cast<std::size_t>(random.Next(static_cast<int>(codes.size() / 2)));
  return std::string(codes.substr(2 * index, 2));
}

// Zeros keyed short: T three times in six, O once, and twice not cut.
std::string CutZeros(std::string_view number, Random& random) {
  int c = random.Next(6);
  char cut = c <= 2 ? 'T' : c == 3 ? 'O' : '0';
  std::string sent(number);
  for (char& ch : sent)
    if (ch == '0') ch = cut;
  return sent;
}

}  // namespace

bool SomebodyAnswers(Random& random) {
  return random.Next(15) != 10;
}

std::optional<SimulatedCaller> NewCaller(const CallerSource& source, Random& random) {
  random.Randomize();
  // A call the operator has typed is the station he is calling; the database
  // province is then unknown, whatever the table holds for it.
  DrawnStation station;
  if (source.typedCall.size() >= 3)
    station.call = source.typedCall;
  else if (source.stations.StationCount() > 0)
    station = DrawStation(source.stations, random);
  if (station.call.empty()) return std::nullopt;

  SimulatedCaller caller;
  caller.callerCall = station.call;
  caller.callerCheckCall = station.call;
  if (station.call[0] == 'I')
    caller.callerNumber =
        station.province.empty() ? ProvinceOfArea(station.call, random) : station.province;
  else
    caller.callerNumber = ZeroPadded(random.Next(999) + 1, 3);
  caller.callerSentNumber = CutZeros(caller.callerNumber, random);
  caller.callerToneHz = static_cast<std::uint16_t>(400 + random.Next(300));
  caller.callerSpeedStep = static_cast<std::uint8_t>(source.simSpeed - random.Next(10));
  if (source.band.On()) DrawBandSignal(caller, source.band, source.stationsBefore, random);
  return caller;
}

}  // namespace olm
