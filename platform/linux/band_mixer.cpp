#include "platform/linux/band_mixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>

namespace olm {

namespace {

// How fast the fading moves: QSB over seconds, flutter's buzz many times a second.
constexpr double kQsbCornerHz = 0.12;
constexpr double kFlutterCornerHz = 18;
// QRN: crashes a second, and how long one rings down.
constexpr double kCrashesPerSecond = 1.2;
constexpr double kShortestCrashSeconds = 0.01, kLongestCrashSeconds = 0.08;
// Without a band-pass set, the receiver's wide filter.
constexpr double kWideCentreHz = 1650, kWideBandwidthHz = 2700;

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
}

void BandMixer::Add(const KeyedSignal& signal) {
  const double controlRate = rate_ / static_cast<double>(controlFrames_);
  Fading qsb(kQsbCornerHz, controlRate, nextSeed_++);
  Fading flutter(kFlutterCornerHz, controlRate, nextSeed_++);
  Playing p{.signal = signal,
            .left = FramesOf(signal.startUs, rate_),
            .edge = KeyingEdge(rate_),
            .qsb = qsb,
            .flutter = flutter};
  const double angle = 2 * std::numbers::pi * std::min(signal.pitchHz, rate_ / 2 - 1) / rate_;
  p.turnRe = std::cos(angle);
  p.turnIm = std::sin(angle);
  p.floorGain = signal.qsbDepthDb > 0 ? std::pow(10.0, -signal.qsbDepthDb / 20) : 1;
  signals_.push_back(std::move(p));
}

void BandMixer::StopSignals() {
  for (Playing& p : signals_) p.stopping = true;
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

double BandMixer::SignalSample(Playing& p, std::size_t frameInBlock) {
  Advance(p);
  --p.left;
  const double edge = p.edge.Step(p.down && !p.stopping);
  if (edge == 0) return 0;
  const double t = static_cast<double>(frameInBlock) / static_cast<double>(controlFrames_);
  const double fading =
      (p.qsbFrom + (p.qsbTo - p.qsbFrom) * t) * (p.flutterFrom + (p.flutterTo - p.flutterFrom) * t);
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
    crash_ = 0.3 + 0.9 * uniform_(noise_);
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
  for (std::size_t done = 0; done < frames;) {
    const std::size_t block = std::min({frames - done, controlFrames_, tone.size()});
    for (Playing& p : signals_) {
      // Rounding would let the phasor's length drift: set it back to 1.
      const double length = std::sqrt(p.re * p.re + p.im * p.im);
      p.re /= length;
      p.im /= length;
      p.qsbFrom = p.qsbTo;
      p.flutterFrom = p.flutterTo;
      if (p.signal.qsbDepthDb > 0) p.qsbTo = std::clamp(p.qsb.Next(), p.floorGain, 1.0);
      if (p.signal.flutter) p.flutterTo = p.flutter.Next();
    }
    tone_.Render(tone.data(), block);
    for (std::size_t i = 0; i < block; ++i) {
      double band = 0;
      for (Playing& p : signals_) band += SignalSample(p, i);
      if (band_.on) {
        band += NoiseSample();
        for (Section& s : filter_) band = s.Filter(band);
      }
      // A station at level 1 is as loud as the sidetone.
      const double sample = band * kToneAmplitude + tone[i];
      out[done + i] = static_cast<std::int16_t>(std::lround(std::clamp(sample, -32767.0, 32767.0)));
    }
    done += block;
  }
  std::erase_if(signals_, [](const Playing& p) { return p.Done(); });
}

}  // namespace olm
