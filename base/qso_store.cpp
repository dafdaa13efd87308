#include "base/qso_store.h"

#include "base/bands.h"
#include "base/text.h"

namespace olm {

void StoreCompactQso(QsoStore& store, Memory& memory, const QsoFields& q) {
  memory.TakeAlways(kCompactQsoBlock);
  store.entries.push_back(CompactQsoText(q));
}

std::string ContactSummary(const std::string& compactQso) {
  std::string q = PadRight(compactQso, 47);
  return q.substr(10, 3) + " " + q.substr(13, 2) + " " + q.substr(15, 2) + ":" + q.substr(17, 2) +
         "  " + q.substr(31, 4) + " " + q.substr(35, 4);
}

std::string CompactQsoText(const QsoFields& q) {
  return PadRight(q.date, 10) + std::string(BandText(q.band)) + std::string(ModeText(q.mode)) +
         PadRight(q.hour, 2) + PadRight(q.minute, 2) + PadRight(q.call, 12) + PadRight(q.sent, 4) +
         PadRight(q.received, 4) + PadRight(q.points, 2) + PadRight(q.dxccMult, 4) +
         PadRight(q.provinceMult, 2);
}

}  // namespace olm
