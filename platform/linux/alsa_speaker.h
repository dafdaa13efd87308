// The speaker on Linux: the tone played through ALSA's "default" PCM, with
// libasound loaded at run time, so a machine without sound simply stays quiet.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include "platform/speaker.h"

namespace olm {

class AlsaSpeaker : public Speaker {
 public:
  // The device is opened by the speaker's own thread; this returns at once.
  explicit AlsaSpeaker(std::string device = "default");
  ~AlsaSpeaker() override;
  AlsaSpeaker(const AlsaSpeaker&) = delete;
  AlsaSpeaker& operator=(const AlsaSpeaker&) = delete;

  // Both only hand the tone to the thread; they never wait for the device.
  void Sound(int hertz) override;
  void NoSound() override;

  std::string Trouble() const override;

 private:
  struct Alsa;
  void Run();
  // Plays until a second of silence, an error or the stop; false after an error.
  bool Play(Alsa& alsa);
  bool Write(Alsa& alsa, const std::int16_t* samples, std::size_t frames);
  void Fail(std::string text);

  const std::string device_;
  std::atomic<int> hertz_{0};
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::string status_;  // guarded by mutex_
  std::thread thread_;
};

}  // namespace olm
