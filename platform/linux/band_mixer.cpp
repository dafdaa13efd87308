#include "platform/linux/band_mixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>

namespace olm {

namespace {

// Flutter's buzz moves many times a second; a station fluttering is at its
// full level where the fading reaches this (a tenth of the time).
constexpr double kFlutterCornerHz = 18;
constexpr double kFlutterFull = 1.5;
// QRN: crashes a second, how loud one is against the floor's level 1, and how
// long it rings down.
constexpr double kCrashesPerSecond = 1.2;
constexpr double kSoftestCrash = 0.2, kLoudestCrash = 0.8;
constexpr double kShortestCrashSeconds = 0.01, kLongestCrashSeconds = 0.08;
// Without a band-pass set, the receiver's wide filter.
constexpr double kWideCentreHz = 1650, kWideBandwidthHz = 2700;

// Headroom, in a strong station's level (as loud as the sidetone): full
// scale, less the sidetone's own level, is the band's room. A keyed tone
// through the band-pass overshoots its level by a few per cent at most, and
// Gaussian noise stays within six times its RMS (beyond it once in hours).
constexpr double kBandRoom = 32767 / kToneAmplitude - 1;
constexpr double kOvershoot = 1.1;
constexpr double kNoisePeakToRms = 6;
// The band's level falls within 10 ms when stations come on the air, well
// before those of a pile-up start calling, and rises again over 200 ms.
constexpr double kGainFallSeconds = 0.01, kGainRiseSeconds = 0.2;

std::int64_t FramesOf(std::int64_t microseconds, double rate) {
  return std::llround(static_cast<double>(microseconds) * rate / 1e6);
}

}  // namespace

BandMixer::Fading::Fading(double cornerHz, double controlRate, std::uint32_t seed)
    : random_(seed), alpha_(1 - std::exp(-2 * std::numbers::pi * cornerHz / controlRate)) {
  // Two equal one-pole low-passes: the output's variance is the input's times
  // a^4 (1 + p^2) / (1 - p^2)^3, p = 1 - a. Each of the two processes gets a
  // variance of 1/2, so that the mean square of the magnitude is 1.
  const double p = 1 - alpha_;
  const double gain = std::pow(alpha_, 4) * (1 + p * p) / std::pow(1 - p * p, 3);
  inputScale_ = std::sqrt(0.5 / gain);
}

double BandMixer::Fading::Next() {
  i1_ += alpha_ * (gauss_(random_) * inputScale_ - i1_);
  q1_ += alpha_ * (gauss_(random_) * inputScale_ - q1_);
  i2_ += alpha_ * (i1_ - i2_);
  q2_ += alpha_ * (q1_ - q2_);
  return std::sqrt(i2_ * i2_ + q2_ * q2_);
}

bool BandMixer::Playing::Done() const {
  return edge.Silent() && (stopping || (started && element >= signal.elementsUs.size()));
}

double BandMixer::Section::Filter(double x) {
  double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
  x2 = x1;
  x1 = x;
  y2 = y1;
  y1 = y;
  return y;
}

BandMixer::BandMixer(int sampleRate)
    : rate_(std::max(sampleRate, 1000)),
      controlFrames_(static_cast<std::size_t>(std::max(1L, std::lround(rate_ / 1000)))),
      tone_(sampleRate) {}

void BandMixer::SetBand(const BandSound& band) {
  band_ = band;
  noise_.seed(band.seed);
  nextSeed_ = band.seed * 2654435761u + 1;
  crash_ = 0;
  // A Butterworth band-pass of 8 poles (the low-pass of 4 moved to the band),
  // through the bilinear transform with its edges pre-warped: flat across
  // the band, 3 dB down at its edges, steep outside them.
  const double centre = band.bandwidthHz > 0 ? band.centreHz : kWideCentreHz;
  const double width = band.bandwidthHz > 0 ? band.bandwidthHz : kWideBandwidthHz;
  const double k = 2 * rate_;
  auto warped = [&](double hertz) {
    return k * std::tan(std::numbers::pi * std::clamp(hertz, 1.0, rate_ / 2 - 1) / rate_);
  };
  const double low = warped(centre - width / 2), high = warped(centre + width / 2);
  const double w0 = std::sqrt(low * high), b = high - low;
  std::size_t section = 0;
  for (int pole = 0; pole < 2; ++pole) {
    const std::complex<double> p = std::polar(1.0, std::numbers::pi * (2 * pole + 5) / 8);
    const std::complex<double> root = std::sqrt(p * p * b * b - 4 * w0 * w0);
    for (std::complex<double> s : {(p * b + root) / 2.0, (p * b - root) / 2.0}) {
      const double m = std::norm(s), re = s.real();
      const double a0 = k * k - 2 * re * k + m;
      filter_[section++] = {b * k / a0, 0, -b * k / a0, (2 * m - 2 * k * k) / a0,
                            (k * k + 2 * re * k + m) / a0};
    }
  }
  // White noise of RMS 1 leaves the filter with the RMS of its impulse
  // response, which has rung down within a quarter of a second.
  std::array<Section, 4> impulse = std::to_array(filter_);
  double energy = 0;
  for (int n = 0; n < rate_ / 4; ++n) {
    double y = n == 0 ? 1 : 0;
    for (Section& s : impulse) y = s.Filter(y);
    energy += y * y;
  }
  const double loudest = band.noiseLevel + (band.staticCrashes ? kLoudestCrash : 0);
  noisePeak_ = band.on ? kNoisePeakToRms * std::sqrt(energy) * loudest : 0;
}

void BandMixer::Add(const KeyedSignal& signal) {
  const double controlRate = rate_ / static_cast<double>(controlFrames_);
  Playing p{.signal = signal,
            .left = FramesOf(signal.startUs, rate_),
            .edge = KeyingEdge(rate_),
            .flutter = Fading(kFlutterCornerHz, controlRate, nextSeed_++)};
  const double angle = 2 * std::numbers::pi * std::min(signal.pitchHz, rate_ / 2 - 1) / rate_;
  p.turnRe = std::cos(angle);
  p.turnIm = std::sin(angle);
  if (signal.qsbDepthDb > 0) {
    // Two paths of strengths 1 and s add to 1 + s in phase and to 1 - s
    // against it: the depth is the ratio of the two.
    const double ratio = std::pow(10.0, signal.qsbDepthDb / 20);
    p.secondPath = (ratio - 1) / (ratio + 1);
  }
  p.fadeFrom = p.fadeTo = Fade(p);
  signals_.push_back(std::move(p));
  // A signal that needs the band quieter starts once the band's level has
  // fallen: no station is ever heard above the room.
  const double fallFrames = (gain_ - HeadroomGain()) * kGainFallSeconds * rate_;
  if (fallFrames > 0)
    signals_.back().left =
        std::max(signals_.back().left, static_cast<std::int64_t>(std::ceil(fallFrames)));
}

void BandMixer::StopSignals() {
  for (Playing& p : signals_) p.stopping = true;
}

double BandMixer::Fade(Playing& p) const {
  double fade = 1;
  if (p.secondPath > 0 && band_.qsbPeriodSeconds > 0) {
    // The two paths' phase turns once a period; in phase at the station's peak.
    const double periods = static_cast<double>(clock_) / (band_.qsbPeriodSeconds * rate_);
    const double s = p.secondPath;
    const double beat = std::cos(2 * std::numbers::pi * (periods - p.signal.qsbPhase));
    fade = std::sqrt(std::max(0.0, 1 + s * s + 2 * s * beat)) / (1 + s);
  }
  if (p.signal.flutter) fade *= std::min(p.flutter.Next(), kFlutterFull) / kFlutterFull;
  return fade;
}

double BandMixer::HeadroomGain() const {
  double levels = 0;
  for (const Playing& p : signals_) levels += std::abs(p.signal.level);
  const double loudest = kOvershoot * levels + noisePeak_;
  return loudest > kBandRoom ? kBandRoom / loudest : 1;
}

// Moves to the next element when the one keyed is over.
void BandMixer::Advance(Playing& p) {
  while (p.left <= 0 && !(p.started && p.element >= p.signal.elementsUs.size())) {
    if (p.started) ++p.element;
    p.started = true;
    if (p.element >= p.signal.elementsUs.size()) {
      p.down = false;
      return;
    }
    p.down = p.element % 2 == 0;
    p.left = FramesOf(p.signal.elementsUs[p.element], rate_);
  }
}

double BandMixer::SignalSample(Playing& p, double t) {
  Advance(p);
  --p.left;
  const double edge = p.edge.Step(p.down && !p.stopping);
  if (edge == 0) return 0;
  const double fading = p.fadeFrom + (p.fadeTo - p.fadeFrom) * t;
  const double value = p.signal.level * fading * edge * p.im;
  const double re = p.re * p.turnRe - p.im * p.turnIm;
  p.im = p.re * p.turnIm + p.im * p.turnRe;
  p.re = re;
  return value;
}

double BandMixer::NoiseSample() {
  double noise = gauss_(noise_) * band_.noiseLevel;
  if (!band_.staticCrashes) return noise;
  if (uniform_(noise_) < kCrashesPerSecond / rate_) {
    crash_ = kSoftestCrash + (kLoudestCrash - kSoftestCrash) * uniform_(noise_);
    double seconds =
        kShortestCrashSeconds + (kLongestCrashSeconds - kShortestCrashSeconds) * uniform_(noise_);
    crashDecay_ = std::exp(-1 / (seconds * rate_));
  }
  noise += gauss_(noise_) * crash_;
  crash_ *= crashDecay_;
  return noise;
}

void BandMixer::Render(std::int16_t* out, std::size_t frames) {
  std::array<std::int16_t, 256> tone{};
  const double fall = 1 / (kGainFallSeconds * rate_), rise = 1 / (kGainRiseSeconds * rate_);
  for (std::size_t done = 0; done < frames;) {
    if (untilControl_ == 0) {
      for (Playing& p : signals_) {
        // Rounding would let the phasor's length drift: set it back to 1.
        const double length = std::sqrt(p.re * p.re + p.im * p.im);
        p.re /= length;
        p.im /= length;
        p.fadeFrom = p.fadeTo;
        p.fadeTo = Fade(p);
      }
      untilControl_ = controlFrames_;
    }
    const std::size_t block = std::min({frames - done, untilControl_, tone.size()});
    const double target = HeadroomGain();
    tone_.Render(tone.data(), block);
    for (std::size_t i = 0; i < block; ++i) {
      const double t = static_cast<double>(controlFrames_ - untilControl_ + i) /
                       static_cast<double>(controlFrames_);
      double band = 0;
      for (Playing& p : signals_) band += SignalSample(p, t);
      if (band_.on) {
        band += NoiseSample();
        for (Section& s : filter_) band = s.Filter(band);
      }
      gain_ = gain_ > target ? std::max(target, gain_ - fall) : std::min(target, gain_ + rise);
      // A station at level 1 is as loud as the sidetone.
      const double sample = band * gain_ * kToneAmplitude + tone[i];
      out[done + i] = static_cast<std::int16_t>(std::lround(std::clamp(sample, -32767.0, 32767.0)));
    }
    untilControl_ -= block;
    clock_ += static_cast<std::int64_t>(block);
    done += block;
  }
  std::erase_if(signals_, [](const Playing& p) { return p.Done(); });
}

}  // namespace olm
