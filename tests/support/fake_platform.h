// Test doubles of the platform: a key script, a virtual clock whose delays
// pass instantly, a recording speaker, a seeded random generator and a file
// layer that fails on request.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/random.h"
#include "platform/speaker.h"

namespace olm::test {

// Thrown when the program asks for a key after the script is used up: the
// normal end of a scenario.
struct ScriptEnded {};

// Edges handed over ahead are written as the virtual time passes their
// moments, each at its moment, as the keying thread writes them.
class FakeTime : public Clock, public Delay {
 public:
  // Starts at the given UTC time.
  explicit FakeTime(DateTime start = {2026, 12, 22, 12, 0, 0, 0});

  DateTime Now() override;
  std::int64_t MonotonicMs() override { return nowUs_ / 1000; }
  std::int64_t MonotonicUs() override { return nowUs_; }
  void Sleep(int milliseconds) override;
  void SleepUntil(std::int64_t monotonicMs) override;
  void SleepUntilUs(std::int64_t monotonicUs) override;
  int StopsSoFar() const override { return stops_; }
  bool HandWrites(int stops, std::optional<std::int64_t> fromUs,
                  std::vector<TimedWrite> writes) override;
  void DropWrites() override { pending_.clear(); }
  void AwaitWrites() override;
  std::string UnprotectedTiming() const override { return unprotected_; }
  // As a system that gives no real-time priority says.
  void RefuseRealtime(std::string why) { unprotected_ = std::move(why); }
  // The program is stopped and continued, as by SIGTSTP and SIGCONT.
  void StopAndContinue() { ++stops_; }

  void Advance(std::int64_t milliseconds);
  void Set(DateTime now);
  std::int64_t SleptMs() const { return sleptMs_; }
  // The program looked at the keyboard: it is not stuck in a loop.
  void KeyActivity() { sleptSinceKeysMs_ = 0; }

 private:
  struct Pending {
    std::int64_t atUs;
    int stops;
    std::function<void()> write;
  };
  // Time passes to `us`, and the edges due meanwhile are written.
  void AdvanceTo(std::int64_t us);
  void CountSleep(std::int64_t milliseconds);

  std::int64_t startEpochMs_;
  std::int64_t nowUs_ = 0;
  std::int64_t sleptMs_ = 0;
  std::int64_t sleptSinceKeysMs_ = 0;
  int stops_ = 0;
  std::deque<Pending> pending_;  // in the order handed over
  std::string unprotected_;
};

// Keys from a script: characters stand for themselves; "{Alt+X}", "{F12}",
// "{Ctrl+Enter}", "{Tab}" name keys; "{+}" is a single character; "{Wait 500}"
// lets 500 ms pass before the next key arrives; "{Stop}" stops and continues
// the program (job control) when the program next looks at the keys. Waiting for a key until a time
// lets the virtual time pass to the key or to that time. Once the script is
// used up, a program that waits for a key (ReadKey, WaitForKey until a later
// time, or polling with pauses) ends the run.
class FakeKeyboard : public Keyboard {
 public:
  explicit FakeKeyboard(FakeTime& time) : time_(time) {}
  void Add(std::string_view script);

  bool KeyPressed() override;
  bool WaitForKey(std::int64_t deadlineMonotonicMs) override;
  // The next WaitForKey returns at once.
  void Wake() override { woken_ = true; }
  std::uint8_t ReadKey() override;
  bool Exhausted() const { return items_.empty(); }

 private:
  struct Item {
    std::uint8_t code = 0;
    std::int64_t waitMs = -1;  // >= 0: a wait, not a key
    bool stop = false;         // a wait of 0 that stops and continues the program
  };
  // Drops waits that are over; true when a key is at the head.
  bool SettleWaits();

  FakeTime& time_;
  std::deque<Item> items_;
  std::int64_t waitStartMs_ = -1;
  std::int64_t usedUpAtMs_ = -1;
  bool woken_ = false;
};

class FakeSpeaker : public Speaker {
 public:
  struct Event {
    std::int64_t atMs;
    int hertz;  // 0: off
  };
  explicit FakeSpeaker(FakeTime& time) : time_(time) {}
  void Sound(int hertz) override;
  void NoSound() override;
  std::string Trouble() const override { return trouble_; }
  // From now on the speaker cannot be heard, for this reason.
  void SetTrouble(std::string why) { trouble_ = std::move(why); }
  const std::vector<Event>& Events() const { return events_; }
  void SetBand(const BandSound& band) override { band_ = band; }
  void Transmit(const KeyedSignal& signal) override;
  void StopTransmissions() override { stopsMs_.push_back(time_.MonotonicMs()); }
  struct Transmission {
    std::int64_t atMs;  // handed over
    KeyedSignal signal;
  };
  const std::vector<Transmission>& Transmissions() const { return transmissions_; }
  const BandSound& Band() const { return band_; }
  const std::vector<std::int64_t>& StopsMs() const { return stopsMs_; }
  // (frequency, milliseconds) of every tone played.
  std::vector<std::pair<int, std::int64_t>> Tones() const;

 private:
  FakeTime& time_;
  std::vector<Event> events_;
  std::vector<Transmission> transmissions_;
  std::vector<std::int64_t> stopsMs_;
  BandSound band_;
  int current_ = 0;
  std::string trouble_;
};

// One seed gives one sequence of draws, so a practice contact can be played
// again. Randomize() does not re-seed from the clock: it only counts, and the
// sequence goes on. Queued values come first, each taken modulo the range
// asked for, to pin the draws a test is about.
class FakeRandom : public Random {
 public:
  explicit FakeRandom(std::uint32_t seed = 1) : engine_(seed) {}
  void Randomize() override { ++seeded_; }
  // The engine takes the seed; queued values still come first.
  void Seed(std::uint32_t seed) override {
    engine_.seed(seed);
    seed_ = seed;
  }
  std::uint32_t SeedGiven() const { return seed_; }
  int Next(int range) override;
  void Queue(int value) { values_.push_back(value); }
  int Seeded() const { return seeded_; }

 private:
  std::mt19937 engine_;
  std::deque<int> values_;
  int seeded_ = 0;
  std::uint32_t seed_ = 0;
};

// Passes everything to another file layer, and fails an operation on request:
// the nth write (counted over all files from now), or every create, append,
// rename, remove or replace of a name.
class FaultyFiles : public Files {
 public:
  explicit FaultyFiles(Files& inner) : inner_(inner) {}

  void FailWriteNumber(int n, int errorNumber = 28);  // 28: no space left on device
  // The nth close (counted from now) stops the program before the file is
  // flushed and put in place, as a power cut would.
  void FailCloseNumber(int n);
  void FailOpeningFor(std::string name);  // create, append, replace
  void FailRenameOf(std::string name);
  int WritesSoFar() const { return writes_; }

  std::unique_ptr<TextReader> OpenRead(std::string_view name) override;
  std::unique_ptr<TextReader> OpenReference(std::string_view name) override;
  std::unique_ptr<TextWriter> Create(std::string_view name) override;
  std::unique_ptr<TextWriter> Append(std::string_view name, LinkUse links) override;
  std::unique_ptr<TextWriter> Replace(std::string_view name, LinkUse links) override;
  bool Rename(std::string_view from, std::string_view to) override;
  bool Remove(std::string_view name) override;
  bool ClearAttributes(std::string_view name) override;
  bool Exists(std::string_view name) override;
  std::string NotAFile(std::string_view name) override { return inner_.NotAFile(name); }
  std::string LinkRefusal(std::string_view name, LinkUse links) override {
    return inner_.LinkRefusal(name, links);
  }
  std::string PathOf(std::string_view name) override { return inner_.PathOf(name); }
  bool SameFile(std::string_view a, std::string_view b) override { return inner_.SameFile(a, b); }
  bool OthersMayRead(std::string_view name) override { return inner_.OthersMayRead(name); }
  std::vector<DirectoryEntry> Find(std::string_view pattern) override;

  // Count a write or a close; throw when it is the one to fail.
  void CountWrite(const std::string& name);
  void CountClose(const std::string& name);

 private:
  std::unique_ptr<TextWriter> Wrap(std::unique_ptr<TextWriter> writer, std::string_view name);
  bool OpeningFails(std::string_view name) const;

  Files& inner_;
  int writes_ = 0;
  int failAt_ = 0;
  int failErrno_ = 28;
  int closes_ = 0;
  int failCloseAt_ = 0;
  std::vector<std::string> failOpen_;
  std::vector<std::string> failRename_;
};

}  // namespace olm::test
