/*
 * Carries the band conditions between a text file and the practice state, and starts a run from
 * them. StartPracticeRun reads the file first, since SeedPractice needs its seed; SeedPractice
 * then sets the run's seed, restarts the random draws and ends in TuneInPracticeBand, which hands
 * the speaker a sound made from the conditions and that seed. Reading changes only the conditions
 * that a valid line names, so the caller's values serve as defaults.
 */
#include "setup/practice_band_file.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <type_traits>

#include "base/text.h"
#include "platform/setting_line.h"
#include "simulator/band_sound.h"

namespace olm {

namespace {

std::optional<bool> Switch(std::string_view value) {
  if (value == "ON" || value == "on" || value == "1") return true;
  if (value == "OFF" || value == "off" || value == "0") return false;
  return std::nullopt;
}

// A number within first..last, or nothing.
std::optional<long long> Within(std::string_view value, long long first, long long last) {
  // Text that gives no number and a number out of range end alike, so the caller has one case to
  // handle.
  std::optional<long long> number = ParseNumber(value);
  if (!number || *number < first || *number > last) return std::nullopt;
  return number;
}

void TakeLine(std::string_view line, BandConditions& band) {
  std::optional<SettingLine> setting = ReadSettingLine(line);
  if (!setting) return;
  const std::string_view name = setting->name, value = setting->value;
  auto number = [&](long long first, long long last) { return Within(value, first, last); };
  // An empty optional leaves the field alone. The cast narrows to the field's own type, after the
  // range check for numbers.
  auto take = [](auto& field, auto given) {
    if (given) field = static_cast<std::remove_reference_t<decltype(field)>>(*given);
  };
  if (name == "ACTIVITY") take(band.activity, number(1, BandConditions::kMaxActivity));
  if (name == "QSB") take(band.qsbDepthDb, number(0, BandConditions::kMaxQsbDepthDb));
  if (name == "QRN") take(band.qrn, Switch(value));
  if (name == "QRM") take(band.qrm, Switch(value));
  if (name == "FLUTTER") take(band.flutter, Switch(value));
  if (name == "LIDS") take(band.lids, Switch(value));
  // Off is taken apart from the numbers because 0 lies below the narrowest bandwidth and the range
  // check would drop it.
  if (name == "BANDWIDTH") {
    if (value == "0" || value == "OFF")
      band.bandwidthHz = 0;
    else
      take(band.bandwidthHz,
           number(BandConditions::kMinBandwidthHz, BandConditions::kMaxBandwidthHz));
  }
  if (name == "PITCH")
    take(band.pitchHz, number(BandConditions::kMinPitchHz, BandConditions::kMaxPitchHz));
  if (name == "SEED") take(band.seed, number(0, 0xFFFFFFFFLL));
}

std::string OnOff(bool on) {
  return on ? "ON" : "OFF";
}

}  // namespace

void ReadPracticeBandFile(Files& files, BandConditions& band) {
  auto in = files.OpenRead(kPracticeBandFileName);
  if (!in) return;
  // Lines apply in file order, so the later of two valid lines with the same name wins.
  for (std::string line; in->ReadLine(line);) TakeLine(line, band);
}

void WritePracticeBandFile(Files& files, const BandConditions& band) {
  files.ClearAttributes(kPracticeBandFileName);
  auto out = ReplaceOrFail(files, kPracticeBandFileName, LinkUse::kFollow);
  out->WriteLine("ACTIVITY=" + std::to_string(band.activity));
  out->WriteLine("QSB=" + std::to_string(band.qsbDepthDb));
  out->WriteLine("QRN=" + OnOff(band.qrn));
  out->WriteLine("QRM=" + OnOff(band.qrm));
  out->WriteLine("FLUTTER=" + OnOff(band.flutter));
  out->WriteLine("LIDS=" + OnOff(band.lids));
  // Off is written as 0, which TakeLine reads back as off.
  out->WriteLine("BANDWIDTH=" + std::to_string(band.bandwidthHz));
  out->WriteLine("PITCH=" + std::to_string(band.pitchHz));
  out->WriteLine("SEED=" + std::to_string(band.seed));
  out->Close();
}

void SeedPractice(Platform& platform, PracticeState& practice, std::uint32_t seed) {
  // The remainder plus 1 lies in 1..999999, never the 0 that asks for a new seed: 2,000,000 us
  // leaves 2 and gives seed 3. Only `runSeed` receives it; a 0 in the band's conditions stays, so
  // the next run draws a new seed again.
  if (seed == 0) {
    // Six digits are easy to note down and type again.
    seed = static_cast<std::uint32_t>(platform.clock.MonotonicUs() % 999'999 + 1);
  }
  practice.runSeed = seed;
  platform.random.Seed(seed);
  // The same seed draws the same stations, fluttering as they did.
  practice.stationsDrawn = 0;
  // Comes after `runSeed` is set, because the band's sound is built from it.
  TuneInPracticeBand(platform.speaker, practice);
}

void StartPracticeRun(Platform& platform, PracticeState& practice) {
  practice.score.startMs = platform.clock.MonotonicMs();
  ReadPracticeBandFile(platform.files, practice.band);
  SeedPractice(platform, practice, practice.band.seed);
}

void TuneInPracticeBand(Speaker& speaker, const PracticeState& practice) {
  speaker.SetBand(BandSoundOf(practice.band, practice.runSeed));
}

}  // namespace olm
