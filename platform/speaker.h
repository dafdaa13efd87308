// A tone of a given frequency until it is turned off, like the PC speaker,
// and the practice band that the simulated stations are heard on.
#pragma once

#include <string>

#include "platform/band_signal.h"

namespace olm {

class Speaker {
 public:
  virtual ~Speaker() = default;
  virtual void Sound(int hertz) = 0;
  virtual void NoSound() = 0;
  // Why nothing can be heard; empty while the tones are played.
  virtual std::string Trouble() const { return {}; }

  // The practice band, heard with the tone: how it sounds, and the stations'
  // signals on it, each of which plays by itself from its hand-over on. None
  // of them waits; a speaker without a band plays none of it.
  virtual void SetBand(const BandSound&) {}
  virtual void Transmit(const KeyedSignal&) {}
  // Every signal on the band fades out now.
  virtual void StopTransmissions() {}
};

}  // namespace olm
