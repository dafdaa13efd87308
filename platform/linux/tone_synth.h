// The speaker's sound as 16-bit mono samples: a sine tone that starts and
// stops with a short raised-cosine ramp, so keying it does not click.
#pragma once

#include <cstddef>
#include <cstdint>

namespace olm {

class ToneSynth {
 public:
  explicit ToneSynth(int sampleRate);

  // Sounds hertz from the next rendered frame on; 0 or less fades the tone out.
  // A new frequency while sounding continues the wave where it is.
  void SetTone(int hertz);
  void Render(std::int16_t* out, std::size_t frames);
  // True once a stopped tone has faded to exact zero.
  bool Silent() const { return !on_ && ramp_ == 0; }

 private:
  double sampleRate_;
  int rampFrames_;
  int ramp_ = 0;  // position on the ramp: 0 silent, rampFrames_ full level
  bool on_ = false;
  double phase_ = 0;  // in cycles, [0, 1)
  double step_ = 0;   // cycles per frame
};

}  // namespace olm
