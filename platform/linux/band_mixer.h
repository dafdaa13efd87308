// The practice band's sound as 16-bit mono samples: every station's keyed
// signal with its fading, the band noise and the static crashes through the
// receiver's band-pass, and the speaker's own tone added after it. Without a
// band it is the tone alone, sample for sample.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/band_signal.h"
#include "platform/linux/tone_synth.h"

namespace olm {

class BandMixer {
 public:
  explicit BandMixer(int sampleRate);

  void SetBand(const BandSound& band);
  // Starts with the next rendered frame, after its own start; or, where the
  // band's level must fall for it, once it has (10 ms at most).
  void Add(const KeyedSignal& signal);
  // Every signal fades out at once.
  void StopSignals();
  // The speaker's tone; 0 or less ends it.
  void SetTone(int hertz) { tone_.SetTone(hertz); }
  void Render(std::int16_t* out, std::size_t frames);
  // Nothing to be heard: no band noise, no signal, no tone.
  bool Silent() const { return !band_.on && signals_.empty() && tone_.Silent(); }

 private:
  // Random fading: the magnitude of two low-passed Gaussian processes, with a
  // mean square of 1 (Rayleigh), taken at a control rate and interpolated.
  class Fading {
   public:
    Fading(double cornerHz, double controlRate, std::uint32_t seed);
    double Next();  // the next control value

   private:
    std::mt19937 random_;
    std::normal_distribution<double> gauss_;
    double alpha_, inputScale_;
    double i1_ = 1, q1_ = 0, i2_ = 1, q2_ = 0;
  };

  struct Playing {
    KeyedSignal signal;
    std::size_t element = 0;  // the element now keyed
    std::int64_t left = 0;    // frames of the start or the element left
    bool started = false, down = false, stopping = false;
    KeyingEdge edge;
    // The tone as a unit phasor turned by one frame's angle each frame: its
    // imaginary part is the sine.
    double re = 1, im = 0, turnRe = 1, turnIm = 0;
    // QSB: a second path this strong against the first beats with it.
    double secondPath = 0;
    Fading flutter;
    // The fading (QSB and flutter together) at the last two control points.
    double fadeFrom = 1, fadeTo = 1;
    bool Done() const;
  };

  // A biquad section of the band-pass (direct form I).
  struct Section {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double Filter(double x);
  };

  // The fading of a signal at the band's clock, 0..1.
  double Fade(Playing& p) const;
  // The band's level for what may sound at once: every station on it at its
  // peak and the noise at its loudest stay within the room the sidetone
  // leaves below full scale.
  double HeadroomGain() const;
  double SignalSample(Playing& p, double t);
  double NoiseSample();
  void Advance(Playing& p);

  double rate_;
  std::size_t controlFrames_;  // frames between two fading values
  std::size_t untilControl_ = 0;
  std::int64_t clock_ = 0;  // frames since the mixer began: the fading's time
  BandSound band_;
  std::vector<Playing> signals_;
  std::uint32_t nextSeed_ = 1;
  std::mt19937 noise_;
  std::normal_distribution<double> gauss_;
  std::uniform_real_distribution<double> uniform_;
  Section filter_[4];
  double noisePeak_ = 0;               // the loudest the noise gets through the filter, by design
  double crash_ = 0, crashDecay_ = 0;  // the static crash now sounding
  double gain_ = 1;                    // the band's level, moving to HeadroomGain()
  ToneSynth tone_;
};

}  // namespace olm
