#include "station/radio_broadcast.h"

#include "station/n1mm_packets.h"

namespace olm {

RadioBroadcastTurn TurnOfRadioBroadcast(const std::optional<RadioBroadcastSent>& last,
                                        const RadioState& radio, std::int64_t nowMs) {
  if (!radio.named || !radio.status.answering) return {};
  const RigReading& reading = radio.status.reading;
  // Compared as the packet gives it: a few hertz of drift send nothing new.
  const RadioBroadcastSent now{TensOfHertz(reading.hertz), reading.mode, nowMs};
  const bool changed = !last || last->tensOfHertz != now.tensOfHertz || last->mode != now.mode;
  if (changed || nowMs >= last->atMs + kRadioBroadcastMs)
    return {.send = true, .last = now, .dueMs = nowMs + kRadioBroadcastMs};
  return {.send = false, .last = last, .dueMs = last->atMs + kRadioBroadcastMs};
}

}  // namespace olm
