#include "platform/linux/alsa_speaker.h"

#include <dlfcn.h>

#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/linux/signals.h"

namespace olm {

namespace {

constexpr int kRate = 48000;
// ALSA's buffer, which ALSA splits into periods of about 5 ms: a key-down is
// heard a bufferful later, and keying takes effect to within a period.
constexpr unsigned kLatencyMicroseconds = 20000;
constexpr unsigned long kBufferFrames = kRate / 50;
constexpr unsigned long kPeriodFrames = kRate / 200;
// After this much silence the device is stopped and the thread sleeps.
constexpr unsigned long kIdleFrames = kRate;
// Writes that fail again and again even after recovery end the sound.
constexpr int kMaxRetries = 8;

// The few values of <alsa/asoundlib.h> used, which need not be installed.
constexpr int kStreamPlayback = 0;
constexpr int kFormatS16Le = 2;
constexpr int kAccessRwInterleaved = 3;

struct SndPcm;  // snd_pcm_t, opaque

using SndErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SndLogHandler = void (*)(int, int, const char*, int, const char*, int, const char*, va_list);

// libasound reports problems on stderr by default, which would garble the
// full-screen terminal; the failures that matter reach Trouble() anyway.
void DiscardError(const char*, int, const char*, int, const char*, ...) {}
void DiscardLog(int, int, const char*, int, const char*, int, const char*, va_list) {}

template <typename Function>
bool Resolve(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

std::chrono::microseconds FramesToTime(unsigned long frames) {
  return std::chrono::microseconds(frames * 1000000 / kRate);
}

}  // namespace

struct AlsaSpeaker::Alsa {
  // Loads libasound and finds its functions; the reason on failure.
  std::string Load() {
    // libasound stays loaded: it keeps caches that unloading would leak.
    library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
      const char* why = dlerror();
      return why != nullptr ? why : "libasound.so.2 not found";
    }
    int (*setErrorHandler)(SndErrorHandler) = nullptr;
    if (!Resolve(library, "snd_pcm_open", open) ||
        !Resolve(library, "snd_pcm_set_params", setParams) ||
        !Resolve(library, "snd_pcm_writei", writei) ||
        !Resolve(library, "snd_pcm_recover", recover) ||
        !Resolve(library, "snd_pcm_prepare", prepare) || !Resolve(library, "snd_pcm_drop", drop) ||
        !Resolve(library, "snd_pcm_drain", drain) || !Resolve(library, "snd_pcm_close", close) ||
        !Resolve(library, "snd_strerror", strerror) ||
        !Resolve(library, "snd_lib_error_set_handler", setErrorHandler))
      return "libasound.so.2 lacks a needed function";
    Resolve(library, "snd_pcm_get_params", getParams);
    setErrorHandler(DiscardError);
    // Newer libasound logs through a handler of its own as well.
    SndLogHandler (*setLogHandler)(SndLogHandler) = nullptr;
    if (Resolve(library, "snd_lib_log_set_handler", setLogHandler)) setLogHandler(DiscardLog);
    return {};
  }

  std::string Error(const char* what, const std::string& device, long code) const {
    return "ALSA device \"" + device + "\": " + what + ": " + strerror(static_cast<int>(code));
  }

  ~Alsa() {
    if (pcm != nullptr) close(pcm);
  }

  void* library = nullptr;
  SndPcm* pcm = nullptr;
  int (*open)(SndPcm**, const char*, int, int) = nullptr;
  int (*setParams)(SndPcm*, int, int, unsigned, unsigned, int, unsigned) = nullptr;
  int (*getParams)(SndPcm*, unsigned long*, unsigned long*) = nullptr;  // optional
  long (*writei)(SndPcm*, const void*, unsigned long) = nullptr;
  int (*recover)(SndPcm*, int, int) = nullptr;
  int (*prepare)(SndPcm*) = nullptr;
  int (*drop)(SndPcm*) = nullptr;
  int (*drain)(SndPcm*) = nullptr;
  int (*close)(SndPcm*) = nullptr;
  const char* (*strerror)(int) = nullptr;
  // As the device was set up; ALSA may round what was asked for.
  unsigned long bufferFrames = kBufferFrames;
  unsigned long periodFrames = kPeriodFrames;
};

AlsaSpeaker::AlsaSpeaker(std::string device) : device_(std::move(device)) {
  // The threads ALSA's plugins start take no signal either.
  try {
    thread_ = ThreadWithoutSignals([this] { Run(); });
  } catch (const std::system_error& error) {
    status_ = std::string("no sound thread: ") + error.what();
  }
}

AlsaSpeaker::~AlsaSpeaker() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void AlsaSpeaker::Sound(int hertz) {
  if (hertz <= 0) {
    NoSound();
    return;
  }
  hertz_ = hertz;
  // Taking the lock orders the store before the thread's check of it.
  { std::lock_guard lock(mutex_); }
  wake_.notify_one();
}

void AlsaSpeaker::NoSound() {
  hertz_ = 0;
}

void AlsaSpeaker::Hand(Command command) {
  {
    std::lock_guard lock(mutex_);
    if (const BandSound* band = std::get_if<BandSound>(&command)) bandOn_ = band->on;
    commands_.push_back(std::move(command));
  }
  wake_.notify_one();
}

void AlsaSpeaker::SetBand(const BandSound& band) {
  Hand(band);
}

void AlsaSpeaker::Transmit(const KeyedSignal& signal) {
  Hand(signal);
}

void AlsaSpeaker::StopTransmissions() {
  Hand(StopSignals{});
}

void AlsaSpeaker::TakeCommands(BandMixer& mixer) {
  std::vector<Command> commands;
  {
    std::lock_guard lock(mutex_);
    commands.swap(commands_);
  }
  for (Command& command : commands) {
    if (const BandSound* band = std::get_if<BandSound>(&command)) mixer.SetBand(*band);
    if (const KeyedSignal* signal = std::get_if<KeyedSignal>(&command)) mixer.Add(*signal);
    if (std::holds_alternative<StopSignals>(command)) mixer.StopSignals();
  }
}

std::string AlsaSpeaker::Trouble() const {
  std::lock_guard lock(mutex_);
  return status_;
}

void AlsaSpeaker::Fail(std::string text) {
  std::lock_guard lock(mutex_);
  status_ = std::move(text);
}

void AlsaSpeaker::Run() {
  Alsa alsa;
  if (std::string why = alsa.Load(); !why.empty()) return Fail("no ALSA library: " + why);
  if (int err = alsa.open(&alsa.pcm, device_.c_str(), kStreamPlayback, 0); err < 0) {
    alsa.pcm = nullptr;
    return Fail(alsa.Error("cannot open", device_, err));
  }
  if (int err = alsa.setParams(alsa.pcm, kFormatS16Le, kAccessRwInterleaved, 1, kRate, 1,
                               kLatencyMicroseconds);
      err < 0)
    return Fail(alsa.Error("cannot set up", device_, err));
  unsigned long bufferFrames = 0;
  unsigned long periodFrames = 0;
  if (alsa.getParams != nullptr && alsa.getParams(alsa.pcm, &bufferFrames, &periodFrames) >= 0 &&
      periodFrames > 0 && periodFrames <= bufferFrames && bufferFrames <= kRate) {
    alsa.bufferFrames = bufferFrames;
    alsa.periodFrames = periodFrames;
  }
  BandMixer mixer(kRate);
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stop_ || hertz_ != 0 || bandOn_ || !commands_.empty(); });
    }
    if (stop_ || !Play(alsa, mixer)) return;
  }
}

bool AlsaSpeaker::Play(Alsa& alsa, BandMixer& mixer) {
  if (int err = alsa.prepare(alsa.pcm); err < 0) {
    Fail(alsa.Error("cannot start", device_, err));
    return false;
  }
  // The first tone starts a bufferful late, as every later change will, so
  // that it keeps its length; written at once, it would fill the buffer.
  std::vector<std::int16_t> samples(alsa.bufferFrames, 0);
  if (!Write(alsa, samples.data(), samples.size())) return false;

  using Clock = std::chrono::steady_clock;
  // A device that never blocks (ALSA's "null", some plugins) would let this
  // loop spin; writes that run more than a bufferful ahead of real time wait.
  Clock::time_point paceStart = Clock::now();
  unsigned long paceFrames = alsa.bufferFrames;

  unsigned long quietFrames = 0;
  for (;;) {
    bool stopping = stop_;
    TakeCommands(mixer);
    mixer.SetTone(stopping ? 0 : hertz_.load());
    if (stopping) {
      mixer.SetBand({});  // the band's noise ends with the program
      mixer.StopSignals();
    }
    if (mixer.Silent() && (stopping || quietFrames >= kIdleFrames)) break;
    mixer.Render(samples.data(), alsa.periodFrames);
    quietFrames = mixer.Silent() ? quietFrames + alsa.periodFrames : 0;

    Clock::time_point before = Clock::now();
    if (!Write(alsa, samples.data(), alsa.periodFrames)) return false;
    Clock::time_point after = Clock::now();
    if (after - before > std::chrono::milliseconds(1)) {
      paceStart = after;  // the device set the pace, with its buffer full
      paceFrames = alsa.bufferFrames;
    } else {
      paceFrames += alsa.periodFrames;
    }
    if (paceFrames > alsa.bufferFrames)
      std::this_thread::sleep_until(paceStart + FramesToTime(paceFrames - alsa.bufferFrames));
  }
  // A tone that just faded is still in the buffer: let it play out, not cut it.
  if (quietFrames <= alsa.bufferFrames)
    alsa.drain(alsa.pcm);
  else
    alsa.drop(alsa.pcm);
  return true;
}

bool AlsaSpeaker::Write(Alsa& alsa, const std::int16_t* samples, std::size_t frames) {
  int retries = 0;
  while (frames > 0) {
    long written = alsa.writei(alsa.pcm, samples, frames);
    if (written > 0) {
      samples += written;
      frames -= static_cast<std::size_t>(written);
      retries = 0;
      continue;
    }
    // Underruns and suspends are recovered from; other errors end the sound.
    int err = written < 0 ? alsa.recover(alsa.pcm, static_cast<int>(written), 1) : 0;
    if (err < 0 || ++retries > kMaxRetries) {
      Fail(alsa.Error("cannot play", device_, err < 0 ? err : written < 0 ? written : -EIO));
      return false;
    }
  }
  return true;
}

}  // namespace olm
