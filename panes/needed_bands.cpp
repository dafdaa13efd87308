#include "panes/needed_bands.h"

#include <algorithm>
#include <string>

#include "base/bands.h"
#include "refdata/dxcc.h"
#include "screen/pane.h"

namespace olm {

void ShowNeededBands(Crt& crt, const ColourScheme& scheme, const ScoreCounters& score,
                     const DxccTable& dxcc, std::uint16_t entityIndex) {
  // Italy and IG9/IH9 count by province, not as DXCC multipliers.
  if (entityIndex <= kItaly || entityIndex > kDxccTableCapacity) return;
  const auto& worked = score.dxccWorked[entityIndex];
  auto needed = [&](Band band) { return !worked[static_cast<std::size_t>(Number(band))]; };
  if (std::none_of(kBands.begin(), kBands.end(), needed)) return;
  OpenPane(crt, 55, 19, 80, 20, scheme, kCheckColours);
  // A long hand-made label is cut to the pane's first line.
  crt.Write((std::string(EntityLabel(dxcc, entityIndex)) + " needed on:").substr(0, 26));
  crt.GotoXY(1, 2);
  std::string bands;
  for (Band band : kBands)
    if (needed(band)) bands.append(BandLabel(band)).append("  ");
  crt.Write(bands);
  UseColours(crt, scheme, kEntryColours);
}

}  // namespace olm
