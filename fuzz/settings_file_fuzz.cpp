// OLM.ini as an operator or an editor may leave it: any bytes, any lines.
// Reading never fails, every value is one the program can work with, the own
// call is one the call screen would take, and what is written back reads
// back the same.
#include <memory>
#include <string>

#include "base/call_sign.h"
#include "fuzz/fuzz_platform.h"
#include "logfile/working_log.h"
#include "setup/settings_file.h"

namespace {

std::string Values(const olm::ProgramState& s) {
  return s.ownCall.Str() + "|" + std::to_string(Number(s.band)) + std::to_string(Number(s.mode)) +
         std::to_string(Number(s.loggingMode)) + std::to_string(Number(s.cwPort)) +
         std::to_string(s.category) + std::to_string(Number(s.keyer.sendingStyle)) + "|" +
         s.sentExchange.Str() + "|" + s.keyer.zeroSentAs + s.keyer.oneSentAs + s.keyer.nineSentAs +
         "|" + std::to_string(s.keyer.speedStep) + "|" + std::to_string(s.keyer.pttDelayMs) + "|" +
         std::to_string(s.keyer.timingCalibration);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace olm;
  using fuzz::Check;
  static fuzz::FuzzPlatform f;
  f.WriteFile(kSettingsFileName, data, size);
  auto lg = std::make_unique<Logger>(f.platform);
  lg->state.sentExchange = "001";
  ReadSettingsFile(*lg);
  const auto& s = lg->state;
  Check(Number(s.band) >= 1 && Number(s.band) <= 6 && Number(s.mode) >= 1 && Number(s.mode) <= 3);
  Check(Number(s.loggingMode) >= 1 && Number(s.loggingMode) <= 3);
  Check(Number(s.cwPort) >= 1 && Number(s.cwPort) <= 7 && s.category >= 1 && s.category <= 7);
  Check(s.keyer.speedStep >= 1 && s.keyer.speedStep <= 22 && s.keyer.pttDelayMs <= 999);
  Check(s.keyer.timingCalibration >= 1 && s.keyer.timingCalibration <= 250);
  Check(s.restoredItemCount <= 5);
  if (!s.ownCall.Empty()) {
    Check(AsCallSign(s.ownCall.View()) == s.ownCall.Str());
    for (char c : LogBaseName(*lg))
      Check((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-');
  }

  WriteSettingsFile(*lg);
  auto again = std::make_unique<Logger>(f.platform);
  again->state.sentExchange = "001";
  ReadSettingsFile(*again);
  Check(Values(again->state) == Values(s));
  return 0;
}
