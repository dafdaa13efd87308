// The practice band's sound: what mixing it costs the sound thread, and how
// clean a keyed signal's spectrum is.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "bench/smoke.h"
#include "keyer/keyed_elements.h"
#include "keyer/morse.h"
#include "platform/linux/band_mixer.h"
#include "tests/support/tone_level.h"

namespace olm {
namespace {

// Nine stations calling at once, every condition on: QSB, flutter on a
// third of them, QRN, a 500 Hz band-pass, the sidetone keyed as well.
void BM_BandMixerFullPileup(benchmark::State& state) {
  const int rate = static_cast<int>(state.range(0));
  MorseTable morse;
  BuildMorseTable(morse);
  BandMixer mixer(rate);
  mixer.SetBand({.on = true,
                 .noiseLevel = 0.05,
                 .staticCrashes = true,
                 .centreHz = 600,
                 .bandwidthHz = 500,
                 .seed = 9});
  auto addStations = [&] {
    for (int n = 0; n < 9; ++n) {
      KeyedSignal signal;
      signal.elementsUs = KeyedElements(morse, "DL1XYZ DL1XYZ 5NN 123 TU TEST", 40'000 + 2'000 * n);
      signal.startUs = 30'000 * n;
      signal.pitchHz = 420 + 45 * n;
      signal.level = 0.2 + 0.1 * n;
      signal.qsbDepthDb = 20;
      signal.flutter = n % 3 == 0;
      mixer.Add(signal);
    }
  };
  addStations();
  // One period of the sound thread, 5 ms.
  std::vector<std::int16_t> period(static_cast<std::size_t>(rate / 200));
  int periods = 0;
  double slowestUs = 0;
  const auto begin = std::chrono::steady_clock::now();
  for (auto _ : state) {
    mixer.SetTone(periods % 20 < 10 ? 588 : 0);
    const auto start = std::chrono::steady_clock::now();
    mixer.Render(period.data(), period.size());
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    slowestUs = std::max(slowestUs, took.count());
    benchmark::DoNotOptimize(period.data());
    // The stations keep calling: new ones when the last have ended (a
    // transmission lasts some 10 s, 2000 periods).
    if (++periods % 2000 == 0) addStations();
  }
  // The share of a core: a period's time against its 5 ms, in per cent.
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - begin;
  state.counters["percent_of_a_core"] = spent.count() / periods / 0.005 * 100;
  // An underrun needs a period that takes longer to mix than it lasts.
  state.counters["slowest_period_us"] = slowestUs;
  state.SetLabel("9 stations, QSB, flutter, QRN, 500 Hz band-pass, sidetone");
}
// Ten minutes of sound: 120 000 periods.
BENCHMARK(BM_BandMixerFullPileup)
    ->Arg(48000)
    ->Arg(8000)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(SmokeRun() ? 10 : 120'000);

// The spectrum of a keyed signal: its level 1 kHz off the tone, against the
// tone, over dits at 48 WPM (the sharpest keying there is). Raised-cosine
// edges keep the key clicks far down.
void BM_KeyingSplatter(benchmark::State& state) {
  constexpr int kRate = 48000;
  MorseTable morse;
  BuildMorseTable(morse);
  double splatterDb = 0;
  for (auto _ : state) {
    BandMixer mixer(kRate);
    KeyedSignal signal;
    signal.elementsUs = KeyedElements(morse, "EEEEEEEEEEEEEEEEEEEEEEEEE", 25'000);
    signal.pitchHz = 600;
    mixer.Add(signal);
    std::vector<std::int16_t> out(static_cast<std::size_t>(signal.LengthUs() * kRate / 1'000'000));
    mixer.Render(out.data(), out.size());
    auto power = [&](double hertz) {
      const double level = test::ToneLevel(out.data(), out.size(), hertz, kRate);
      return level * level;
    };
    splatterDb = 10 * std::log10(power(1600) / power(600));
    benchmark::DoNotOptimize(splatterDb);
  }
  state.counters["splatter_1kHz_off_db"] = splatterDb;
  state.SetLabel("dits at 48 WPM, 600 Hz, raised-cosine edges of 5 ms");
}
BENCHMARK(BM_KeyingSplatter)->Unit(benchmark::kMillisecond)->Iterations(SmokeRun() ? 1 : 3);

}  // namespace
}  // namespace olm
