#include "platform/linux/band_mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "keyer/keyed_elements.h"
#include "keyer/morse.h"
#include "platform/linux/tone_synth.h"
#include "simulator/band_sound.h"
#include "tests/support/keyed_text.h"
#include "tests/support/tone_level.h"

namespace olm {
namespace {

constexpr int kRate = 48000;

// The mixer carries on from where the last call left it, so two calls give one continuous
// recording. 4.5 s makes 216000 samples.
std::vector<std::int16_t> Render(BandMixer& mixer, double seconds) {
  std::vector<std::int16_t> out(static_cast<std::size_t>(seconds * kRate));
  // In uneven pieces, as a sound thread asks for them.
  for (std::size_t done = 0; done < out.size();) {
    // 241 is no multiple of the 48 samples in a millisecond, so piece borders drift through the
    // signal, and state lost between calls would show as a break. The last piece is whatever is
    // left: 201 samples of 9600.
    std::size_t piece = std::min<std::size_t>(out.size() - done, 241);
    mixer.Render(out.data() + done, piece);
    done += piece;
  }
  return out;
}

// The strength at `hertz` over each millisecond, from the 8 ms before it.
std::vector<double> Strength(const std::vector<std::int16_t>& samples, double hertz) {
  return test::ToneLevels(samples, hertz, kRate, 8, 1);
}

// What was keyed at `hertz`, copied at a unit of unitMs.
std::string Copied(const std::vector<std::int16_t>& samples, double hertz, int unitMs) {
  std::vector<double> strength = Strength(samples, hertz);
  // Half the peak makes the decision independent of the station's level. The recording must not be
  // empty, since the largest element is read.
  const double threshold = *std::max_element(strength.begin(), strength.end()) / 2;
  std::vector<test::KeyDown> downs;
  for (std::size_t ms = 0; ms < strength.size(); ++ms) {
    bool down = strength[ms] > threshold;
    bool wasDown = ms > 0 && strength[ms - 1] > threshold;
    auto at = static_cast<std::int64_t>(ms) * 1000;
    // The length stays 0 until the tone drops, so a recording has to outlast the last element. An
    // up edge follows a down edge, so downs.back() exists there.
    if (down && !wasDown) downs.push_back({at, 0});
    if (!down && wasDown) downs.back().lengthUs = at - downs.back().atUs;
  }
  return test::MorseText(downs, unitMs * 1000);
}

// Covers the samples from `from` up to but not including `to`; the range must not be empty,
// because its length is the divisor.
double Rms(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
  double sum = 0;
  for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(samples[i]) * samples[i];
  return std::sqrt(sum / static_cast<double>(to - from));
}

KeyedSignal Station(std::string_view text, double hertz, int unitMs, std::int32_t startUs = 0) {
  MorseTable morse;
  BuildMorseTable(morse);
  KeyedSignal signal;
  // Times in microseconds, key-down and gap by turns, starting with a key-down.
  signal.elementsUs = KeyedElements(morse, text, unitMs * 1000);
  signal.pitchHz = hertz;
  signal.startUs = startUs;
  signal.level = 0.5;
  return signal;
}

// A key-down that lasts.
KeyedSignal Carrier(double hertz, double seconds) {
  KeyedSignal signal;
  // One key-down and no gap; 60 s is 60,000,000 microseconds, well inside 32 bits.
  signal.elementsUs = {static_cast<std::int32_t>(seconds * 1e6)};
  signal.pitchHz = hertz;
  return signal;
}

TEST(BandMixer, WithoutABandItIsTheSpeakersToneSampleForSample) {
  BandMixer mixer(kRate);
  ToneSynth synth(kRate);
  std::vector<std::int16_t> expected(kRate / 5), got(kRate / 5);
  // The pitch changes while both are sounding and then drops to 0, so the transitions and the
  // release must match too, not just a steady tone.
  for (int hertz : {700, 650, 0}) {
    mixer.SetTone(hertz);
    synth.SetTone(hertz);
    synth.Render(expected.data(), expected.size());
    mixer.Render(got.data(), got.size());
    EXPECT_EQ(got, expected) << hertz;
  }
  EXPECT_TRUE(mixer.Silent());
}

TEST(BandMixer, TwoStationsAtOnceAreCopiedApartAtTheirPitches) {
  BandMixer mixer(kRate);
  mixer.SetBand({.on = true, .noiseLevel = 0.01, .seed = 7});
  mixer.Add(Station("DL1XYZ", 500, 50));
  mixer.Add(Station("OE3ABC", 850, 40, 130'000));
  // DL1XYZ takes 83 units, or 4.15 s at 50 ms, and the other station ends sooner, so 4.5 s holds
  // both texts whole.
  std::vector<std::int16_t> band = Render(mixer, 4.5);
  EXPECT_EQ(Copied(band, 500, 50), "DL1XYZ");
  EXPECT_EQ(Copied(band, 850, 40), "OE3ABC");
  EXPECT_FALSE(mixer.Silent());  // the band's noise goes on
}

// A station's level every 20 ms, against a steady signal of its level.
std::vector<double> LevelsAgainstSteady(const std::vector<std::int16_t>& samples, double hertz,
                                        double level) {
  std::vector<double> levels = test::ToneLevels(samples, hertz, kRate, 20, 20);
  // A Hann window takes a quarter of the window's samples times the amplitude.
  const double steady = level * kToneAmplitude * (kRate / 50) / 4;
  for (double& l : levels) l /= steady;
  return levels;
}

double Db(double ratio) {
  return 20 * std::log10(ratio);
}

TEST(BandMixer, QsbSinksAStationByTheDepthOnceAPeriodAndItsNextTransmissionGoesOn) {
  // The station peaks a quarter into the 8 s period: at 2 s, its deepest at
  // 6 s and 14 s.
  for (double depth : {10.0, 20.0, 30.0}) {
    BandMixer mixer(kRate);
    mixer.SetBand({.on = true, .bandwidthHz = 500, .qsbPeriodSeconds = 8, .seed = 3});
    KeyedSignal fading = Carrier(600, 16);
    fading.level = 0.5;
    fading.qsbDepthDb = depth;
    fading.qsbPhase = 0.25;
    mixer.Add(fading);
    std::vector<double> levels = LevelsAgainstSteady(Render(mixer, 16), 600, 0.5);
    levels.erase(levels.begin(), levels.begin() + 5);  // the filter's start
    const auto [weakest, loudest] = std::minmax_element(levels.begin(), levels.end());
    EXPECT_NEAR(*loudest, 1, 0.02) << depth;  // its peak is its level
    EXPECT_NEAR(Db(*loudest / *weakest), depth, 0.5) << depth;
    const double deepestAt = 0.1 + 0.02 * static_cast<double>(weakest - levels.begin());
    EXPECT_NEAR(std::fmod(deepestAt, 8), 6, 0.1) << depth;
    EXPECT_NEAR(levels[(2 - 0.1) / 0.02], 1, 0.02) << depth;
    EXPECT_NEAR(Db(levels[(10 - 0.1) / 0.02]), 0, 0.2) << depth;  // peaks again a period on
  }

  // The fade is the band's: a transmission of the station begun near its
  // deepest is that deep, not at its peak as a fresh signal would be.
  BandMixer mixer(kRate);
  mixer.SetBand({.on = true, .bandwidthHz = 500, .qsbPeriodSeconds = 8, .seed = 3});
  KeyedSignal call = Carrier(600, 0.5);
  call.qsbDepthDb = 20;
  call.qsbPhase = 0.25;
  call.startUs = 1'750'000;
  mixer.Add(call);
  std::vector<std::int16_t> first = Render(mixer, 5.75);
  call.startUs = 0;
  mixer.Add(call);  // four seconds later
  std::vector<std::int16_t> second = Render(mixer, 0.5);
  const double peak = test::ToneLevel(first.data() + kRate * 19 / 10, kRate / 10, 600, kRate);
  const double deep = test::ToneLevel(second.data() + kRate * 2 / 10, kRate / 10, 600, kRate);
  EXPECT_NEAR(Db(peak / deep), 20, 1);
}

TEST(BandMixer, FlutterBuzzesAStationManyTimesASecondButNeverAboveItsLevel) {
  BandMixer mixer(kRate);
  mixer.SetBand({.on = true, .bandwidthHz = 500, .seed = 8});
  KeyedSignal buzzing = Carrier(600, 10);
  buzzing.level = 0.5;
  buzzing.flutter = true;
  mixer.Add(buzzing);
  std::vector<double> levels = LevelsAgainstSteady(Render(mixer, 10), 600, 0.5);
  levels.erase(levels.begin(), levels.begin() + 5);
  int dips = 0, weak = 0;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const bool deep = Db(levels[i]) < -10;
    weak += deep;
    dips += deep && (i == 0 || Db(levels[i - 1]) >= -10);
  }
  EXPECT_LE(*std::max_element(levels.begin(), levels.end()), 1.02);
  EXPECT_GT(dips, 5 * 10);  // 10 dB down more than five times a second
  EXPECT_GT(weak, static_cast<int>(levels.size()) / 20);
}

// The most a turn hands the band at activity 9: nine callers, the station
// worked and the QRM; here every one at full strength, on one pitch and keyed
// together, so that their tones add in phase.
TEST(BandMixer, ElevenStationsAtOnceStayUnderFullScaleBesideTheSidetoneAndKeepTheirToneClean) {
  auto pileup = [](const BandSound& band) {
    BandMixer mixer(kRate);
    mixer.SetBand(band);
    mixer.SetTone(588);
    for (int n = 0; n < 11; ++n) {
      KeyedSignal signal = Station("DL1XYZ 5NN 123", 600, 40);
      signal.level = 1;
      signal.qsbDepthDb = 30;
      signal.flutter = n % 3 == 0;
      mixer.Add(signal);
    }
    return Render(mixer, 5);
  };
  auto peak = [](const std::vector<std::int16_t>& samples) {
    int largest = 0;
    for (std::int16_t v : samples) largest = std::max(largest, std::abs(int{v}));
    return largest;
  };
  for (std::uint32_t seed : {1u, 2u, 3u}) {
    for (double bandwidth : {0.0, 300.0}) {
      const BandSound band = BandSoundOf({.activity = 9,
                                          .qsbDepthDb = 30,
                                          .qrn = true,
                                          .qrm = true,
                                          .flutter = true,
                                          .lids = true,
                                          .bandwidthHz = static_cast<std::uint16_t>(bandwidth)},
                                         seed);
      EXPECT_LT(peak(pileup(band)), 32767) << seed << " " << bandwidth;
    }
  }
  // Without the noise the tones alone: no clipping's harmonics. The third
  // of the stations' 600 Hz is 40 dB and more below it.
  const std::vector<std::int16_t> clean = pileup({.on = true, .seed = 1});
  const double tone = test::ToneLevel(clean.data(), clean.size(), 600, kRate);
  const double third = test::ToneLevel(clean.data(), clean.size(), 1800, kRate);
  EXPECT_LT(Db(third / tone), -40);

  // A station alone, on a quiet band, is still as loud as the sidetone.
  BandMixer alone(kRate);
  alone.SetBand(BandSoundOf({.qsbDepthDb = 30}, 1));
  alone.Add(Carrier(600, 1));
  std::vector<std::int16_t> one = Render(alone, 1);
  EXPECT_NEAR(peak(one), kToneAmplitude, kToneAmplitude * 0.05);
}

TEST(BandMixer, StaticCrashesRiseOverTheBandNoise) {
  auto noise = [](bool crashes) {
    BandMixer mixer(kRate);
    mixer.SetBand({.on = true, .noiseLevel = 0.02, .staticCrashes = crashes, .seed = 11});
    return Render(mixer, 10);
  };
  const std::vector<std::int16_t> quiet = noise(false), qrn = noise(true);
  EXPECT_GT(Rms(qrn, 0, qrn.size()), 2 * Rms(quiet, 0, quiet.size()));
  // The floor between the crashes stays where it was.
  std::vector<double> tenths;
  for (std::size_t at = 0; at + kRate / 10 <= qrn.size(); at += kRate / 10)
    tenths.push_back(Rms(qrn, at, at + kRate / 10));
  std::sort(tenths.begin(), tenths.end());
  // Ten seconds give 100 tenths, so this is the 26th quietest, which crashes reach only if they
  // fill about three quarters of the time.
  EXPECT_LT(tenths[tenths.size() / 4], 1.5 * Rms(quiet, 0, quiet.size()));
}

TEST(BandMixer, TheBandPassLeavesTheStationOnThePitchAndDampsOneOutsideIt) {
  auto level = [](double hertz) {
    BandMixer mixer(kRate);
    mixer.SetBand({.on = true, .centreHz = 600, .bandwidthHz = 300, .seed = 5});
    mixer.Add(Carrier(hertz, 1));
    std::vector<std::int16_t> band = Render(mixer, 1);
    return Rms(band, kRate / 2, kRate);
  };
  // With 300 Hz around 600 Hz the pass band runs from 450 to 750 Hz.
  const double inside = level(600), edge = level(750), outside = level(1200);
  // Comes to about 2433; the division by the root of 2 turns a sine's peak into its RMS value.
  EXPECT_GT(inside, 0.3 * 32767 * 0.35 / std::sqrt(2.0));
  EXPECT_NEAR(edge / inside, 1 / std::sqrt(2.0), 0.1);  // 3 dB down at the band's edge
  EXPECT_LT(outside, inside / 10);                      // 20 dB and more
}

TEST(BandMixer, StoppedSignalsFadeOutAtOnceWithoutAClick) {
  BandMixer mixer(kRate);
  mixer.SetBand({.on = true, .seed = 2});
  mixer.Add(Carrier(600, 5));
  std::vector<std::int16_t> before = Render(mixer, 0.2);
  // The carrier has 4.8 s still to go, so the fall measured next comes from the stop and not from
  // the signal's own end.
  mixer.StopSignals();
  std::vector<std::int16_t> after = Render(mixer, 0.2);
  EXPECT_GT(Rms(before, kRate / 10, kRate / 5), 1000);
  // Measured from 20 ms on, which is the time allowed for the fade.
  EXPECT_LT(Rms(after, kRate / 50, kRate / 5), 50);
  int largestStep = 0;
  for (std::size_t i = 1; i < after.size(); ++i)
    largestStep = std::max(largestStep, std::abs(after[i] - after[i - 1]));
  EXPECT_LT(largestStep, 2500);  // a sine of this level at 600 Hz moves ~1000 a sample
}

TEST(BandSound, EveryConditionOffIsNoBandAndQrnRaisesTheNoiseFloor) {
  EXPECT_FALSE(BandSoundOf({}, 1).on);
  EXPECT_TRUE(BandSoundOf({.activity = 2}, 1).on);
  // The floor is the quieter half of the time, past the crashes.
  auto floor = [](const BandConditions& conditions) {
    BandMixer mixer(kRate);
    mixer.SetBand(BandSoundOf(conditions, 4));
    std::vector<std::int16_t> band = Render(mixer, 5);
    std::vector<double> tenths;
    for (std::size_t at = 0; at + kRate / 10 <= band.size(); at += kRate / 10)
      tenths.push_back(Rms(band, at, at + kRate / 10));
    std::sort(tenths.begin(), tenths.end());
    return tenths[tenths.size() / 2];
  };
  // Fading is set in both because a band with no condition at all would be off; the two then
  // differ in qrn alone.
  const double quiet = floor({.qsbDepthDb = 10}), noisy = floor({.qsbDepthDb = 10, .qrn = true});
  EXPECT_GT(quiet, 0);  // a band is never digital silence
  EXPECT_GT(noisy, 2 * quiet);
}

TEST(KeyedElements, FollowTheKeyersCharacterRules) {
  MorseTable morse;
  BuildMorseTable(morse);
  // E: dit and its gap, 2 more; blank: 2 more; T: dah, gap, 2 more.
  EXPECT_EQ(KeyedElements(morse, "E T", 10), (std::vector<std::int32_t>{10, 50, 30, 30}));
  // A leading blank has no gap to lengthen, and the lower-case letter and "~" give no elements, so
  // texts must come in upper case.
  EXPECT_EQ(KeyedElements(morse, " e~", 10), std::vector<std::int32_t>{});
}

}  // namespace
}  // namespace olm
