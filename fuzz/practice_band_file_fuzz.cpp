// Practice.ini as an operator or an editor may leave it: any bytes, any lines.
// Reading never fails, every condition is within its range, and what is
// written back reads back the same.
#include <string>

#include "base/band_conditions.h"
#include "fuzz/fuzz_platform.h"
#include "setup/practice_band_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace olm;
  using fuzz::Check;
  static fuzz::FuzzPlatform f;
  f.WriteFile(kPracticeBandFileName, data, size);
  BandConditions band;
  ReadPracticeBandFile(f.platform.files, band);
  Check(band.activity >= 1 && band.activity <= BandConditions::kMaxActivity);
  Check(band.qsbDepthDb <= BandConditions::kMaxQsbDepthDb);
  Check(band.bandwidthHz == 0 || (band.bandwidthHz >= BandConditions::kMinBandwidthHz &&
                                  band.bandwidthHz <= BandConditions::kMaxBandwidthHz));
  Check(band.pitchHz >= BandConditions::kMinPitchHz && band.pitchHz <= BandConditions::kMaxPitchHz);

  WritePracticeBandFile(f.platform.files, band);
  BandConditions again;
  ReadPracticeBandFile(f.platform.files, again);
  Check(again == band);
  return 0;
}
