// The speaker on Linux: the tone and the practice band, mixed in the sound
// thread and played through ALSA's "default" PCM, with libasound loaded at run
// time, so a machine without sound simply stays quiet.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "platform/linux/band_mixer.h"
#include "platform/speaker.h"

namespace olm {

class AlsaSpeaker : public Speaker {
 public:
  // The device is opened by the speaker's own thread; this returns at once.
  explicit AlsaSpeaker(std::string device = "default");
  ~AlsaSpeaker() override;
  AlsaSpeaker(const AlsaSpeaker&) = delete;
  AlsaSpeaker& operator=(const AlsaSpeaker&) = delete;

  // These only hand the tone or the band to the thread; they never wait for
  // the device.
  void Sound(int hertz) override;
  void NoSound() override;
  void SetBand(const BandSound& band) override;
  void Transmit(const KeyedSignal& signal) override;
  void StopTransmissions() override;

  std::string Trouble() const override;

 private:
  struct Alsa;
  struct StopSignals {};
  using Command = std::variant<BandSound, KeyedSignal, StopSignals>;
  void Hand(Command command);
  // The commands handed since the last look, applied to the mixer.
  void TakeCommands(BandMixer& mixer);
  void Run();
  // Plays until a second of silence, an error or the stop; false after an error.
  bool Play(Alsa& alsa, BandMixer& mixer);
  bool Write(Alsa& alsa, const std::int16_t* samples, std::size_t frames);
  void Fail(std::string text);

  const std::string device_;
  std::atomic<int> hertz_{0};
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::string status_;             // guarded by mutex_
  std::vector<Command> commands_;  // guarded by mutex_
  bool bandOn_ = false;            // guarded by mutex_: the band sounds even without a tone
  std::thread thread_;
};

}  // namespace olm
