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

// Joins the settings into one text, so that a round trip is checked with a single comparison.
// Band, mode, logging mode, port and category are single digits once the checks below have passed,
// so they need no separator; the longer numbers do, or 2 and 21 would look like 22 and 1. A
// setting left out here is not compared.
std::string Values(const olm::ProgramState& s) {
  return s.contest.ownCall.Str() + "|" + std::to_string(Number(s.contest.band)) +
         std::to_string(Number(s.contest.mode)) + std::to_string(Number(s.contest.loggingMode)) +
         std::to_string(Number(s.contest.cwPort)) + std::to_string(s.contest.category) +
         std::to_string(Number(s.keyer.settings.sendingStyle)) + "|" +
         s.counters.sentExchange.Str() + "|" + s.keyer.settings.zeroSentAs +
         s.keyer.settings.oneSentAs + s.keyer.settings.nineSentAs + "|" +
         std::to_string(s.keyer.settings.speedStep) + "|" +
         std::to_string(s.keyer.settings.pttDelayMs) + "|" +
         std::to_string(s.keyer.settings.timingCalibration);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace olm;
  using fuzz::Check;
  static fuzz::FuzzPlatform f;
  f.WriteFile(kSettingsFileName, data, size);
  auto session = std::make_unique<Session>(f.platform);
  // The second session below starts from the same exchange, so if reading leaves it alone the two
  // still agree.
  session->state.counters.sentExchange = "001";
  ReadSettingsFile(f.platform, session->state.contest, session->state.counters,
                   session->state.keyer.settings);
  const auto& s = session->state;
  Check(Number(s.contest.band) >= 1 && Number(s.contest.band) <= 6 && Number(s.contest.mode) >= 1 &&
        Number(s.contest.mode) <= 3);
  Check(Number(s.contest.loggingMode) >= 1 && Number(s.contest.loggingMode) <= 3);
  Check(Number(s.contest.cwPort) >= 1 && Number(s.contest.cwPort) <= 7 && s.contest.category >= 1 &&
        s.contest.category <= 7);
  Check(s.keyer.settings.speedStep >= 1 && s.keyer.settings.speedStep <= 22 &&
        s.keyer.settings.pttDelayMs <= 999);
  Check(s.keyer.settings.timingCalibration >= 1 && s.keyer.settings.timingCalibration <= 250);
  Check(s.contest.restoredItemCount <= 5);
  if (!s.contest.ownCall.Empty()) {
    // Passing the call through AsCallSign again must change nothing, so the stored call is already
    // in its accepted form.
    Check(AsCallSign(s.contest.ownCall.View()) == s.contest.ownCall.Str());
    // The base name serves for file names, where the '/' of a portable call would act as a folder
    // separator.
    for (char c : LogBaseName(session->state.contest))
      Check((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-');
  }

  // Replaces the fuzzed input, so the second read sees only what the program itself wrote.
  WriteSettingsFile(f.platform.files, s.contest, s.counters, s.keyer.settings);
  auto again = std::make_unique<Session>(f.platform);
  again->state.counters.sentExchange = "001";
  ReadSettingsFile(f.platform, again->state.contest, again->state.counters,
                   again->state.keyer.settings);
  Check(Values(again->state) == Values(s));
  return 0;
}
