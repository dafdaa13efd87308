/*
 * Stands in for clock, keyboard, speaker, random numbers and files, so that a program runs without
 * real waiting and gives the same result each time. All time comes from FakeTime, which moves only
 * when someone sleeps or advances it; the keyboard moves it to let scripted waits pass, and the
 * speaker stamps its events with it. Used-up scripts and endless sleeping end in exceptions
 * instead of a hang. FaultyFiles passes calls on to another file system and fails chosen ones.
 */
#include "tests/support/fake_platform.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <stdexcept>

#include "console/pc_keys.h"
#include "platform/program_end.h"

namespace olm::test {

namespace {

// A program that sleeps this long with no key asked for is stuck.
constexpr std::int64_t kStuckMs = 48LL * 3600 * 1000;

// timegm reads the fields as UTC, so the time zone of the machine has no influence.
std::int64_t EpochMs(const DateTime& t) {
  std::tm tm{};
  tm.tm_year = t.year - 1900;
  tm.tm_mon = t.month - 1;
  tm.tm_mday = t.day;
  tm.tm_hour = t.hour;
  tm.tm_min = t.minute;
  tm.tm_sec = t.second;
  return static_cast<std::int64_t>(timegm(&tm)) * 1000 + t.hundredths * 10;
}

}  // namespace

FakeTime::FakeTime(DateTime start) : startEpochMs_(EpochMs(start)) {}

// The date is the start plus the time passed. Hundredths are cut, not rounded: 1234 ms after a
// full second boundary at zero gives second 1 and 23 hundredths.
DateTime FakeTime::Now() {
  std::int64_t ms = startEpochMs_ + MonotonicMs();
  std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  std::tm tm{};
  gmtime_r(&seconds, &tm);
  return DateTime{tm.tm_year + 1900,
                  tm.tm_mon + 1,
                  tm.tm_mday,
                  tm.tm_hour,
                  tm.tm_min,
                  tm.tm_sec,
                  static_cast<int>(ms % 1000 / 10)};
}

// Only sleeping is counted here; time moved by Advance() is not. The limit is 172,800,000 ms, and
// the exception comes only above it.
void FakeTime::CountSleep(std::int64_t milliseconds) {
  sleptMs_ += milliseconds;
  sleptSinceKeysMs_ += milliseconds;
  if (sleptSinceKeysMs_ > kStuckMs)
    throw std::runtime_error("the program sleeps without looking at the keyboard");
}

void FakeTime::Sleep(int milliseconds) {
  if (milliseconds <= 0) return;
  AdvanceTo(nowUs_ + std::int64_t{milliseconds} * 1000);
  CountSleep(milliseconds);
}

void FakeTime::SleepUntil(std::int64_t monotonicMs) {
  if (monotonicMs > MonotonicMs()) Sleep(static_cast<int>(monotonicMs - MonotonicMs()));
}

void FakeTime::SleepUntilUs(std::int64_t monotonicUs) {
  if (monotonicUs <= nowUs_) return;
  // The milliseconds of the clock that pass.
  const std::int64_t ms = monotonicUs / 1000 - MonotonicMs();
  // The milliseconds were worked out first because this call moves the clock. Counting clock ticks
  // keeps short sleeps from being lost: from 1900 to 2100 us passes one tick, although only 200 us
  // go by.
  AdvanceTo(monotonicUs);
  CountSleep(ms);
}

void FakeTime::Advance(std::int64_t milliseconds) {
  AdvanceTo(nowUs_ + milliseconds * 1000);
}

// Runs the writes that fall due on the way, each with the clock at its own moment. An edge is
// taken off the queue before its write runs, so a write that comes back here does not meet it
// again. Edges handed over under another stop count are dropped unwritten. The loop ends at the
// first later edge, so the queue must be in order of time. The clock never goes back, even for an
// edge already overdue.
void FakeTime::AdvanceTo(std::int64_t us) {
  while (!pending_.empty() && pending_.front().atUs <= us) {
    Pending edge = std::move(pending_.front());
    pending_.pop_front();
    nowUs_ = std::max(nowUs_, edge.atUs);
    if (edge.stops == stops_) edge.write();
  }
  nowUs_ = std::max(nowUs_, us);
}

bool FakeTime::HandWrites(int stops, std::optional<std::int64_t> fromUs,
                          std::vector<TimedWrite> writes) {
  // With fromUs the new writes replace the queued ones from that moment on. Edges at 100, 200 and
  // 300 with fromUs 200 leave just the one at 100. If that moment has already come, nothing is
  // changed and the caller gets false.
  if (fromUs) {
    if (nowUs_ >= *fromUs) return false;
    while (!pending_.empty() && pending_.back().atUs >= *fromUs) pending_.pop_back();
  }
  for (TimedWrite& w : writes) pending_.push_back({w.atUs, stops, std::move(w.write)});
  AdvanceTo(nowUs_);  // those whose moment has come
  return true;
}

// The latest moment is found before the clock moves, since AdvanceTo() empties the queue as it
// goes.
void FakeTime::AwaitWrites() {
  std::int64_t last = nowUs_;
  for (const Pending& edge : pending_) last = std::max(last, edge.atUs);
  AdvanceTo(last);
}

// Shifts only the date. Monotonic time stays as it is, so waits and queued writes keep their
// moments.
void FakeTime::Set(DateTime now) {
  startEpochMs_ = EpochMs(now) - MonotonicMs();
}

// Turns the script into items: waitMs -1 marks a key, 0 or more a wait. A brace among the last two
// characters is taken literally. The closing brace is sought from the second character after the
// opening one, so {{} and {}} stand for the braces themselves.
void FakeKeyboard::Add(std::string_view script) {
  for (std::size_t i = 0; i < script.size(); ++i) {
    char c = script[i];
    if (c != '{' || i + 2 >= script.size()) {
      items_.push_back({static_cast<std::uint8_t>(c), -1});
      continue;
    }
    std::size_t close = script.find('}', i + 2);
    if (close == std::string_view::npos) throw std::invalid_argument("unclosed { in key script");
    std::string_view name = script.substr(i + 1, close - i - 1);
    i = close;
    if (name.size() == 1) {
      items_.push_back({static_cast<std::uint8_t>(name[0]), -1});
    } else if (name == "Stop") {
      items_.push_back({0, 0, true});
    } else if (name.starts_with("Wait ")) {
      items_.push_back({0, std::stoll(std::string(name.substr(5)))});
    } else if (auto k = key::KeyByName(name)) {
      // An extended key is two items, a 0 and then its code, so the program reads it in two calls.
      if (k->extended) items_.push_back({0, -1});
      items_.push_back({k->code, -1});
    } else {
      throw std::invalid_argument("unknown key in script: " + std::string(name));
    }
  }
}

// Removes the waits that are over and tells whether a key is now at the front. False means that a
// wait is still running or the script is empty. A wait begins when it is first looked at here, not
// when the one before it was due. A stop is a wait of 0 ms, so it takes effect as soon as it is
// reached.
bool FakeKeyboard::SettleWaits() {
  time_.KeyActivity();
  while (!items_.empty() && items_.front().waitMs >= 0) {
    if (waitStartMs_ < 0) waitStartMs_ = time_.MonotonicMs();
    if (time_.MonotonicMs() - waitStartMs_ < items_.front().waitMs) return false;
    if (items_.front().stop) time_.StopAndContinue();
    items_.pop_front();
    waitStartMs_ = -1;
  }
  return !items_.empty();
}

bool FakeKeyboard::KeyPressed() {
  if (items_.empty()) {
    // Polls without a pause between them (a log being read) are no wait; a
    // poll after the program slept is.
    if (usedUpAtMs_ < 0) usedUpAtMs_ = time_.MonotonicMs();
    // If the script was found empty at 1000 ms, more polls at 1000 return false and one at 1001
    // ends the run.
    if (time_.MonotonicMs() > usedUpAtMs_) throw ScriptEnded{};
    time_.KeyActivity();
    return false;
  }
  return SettleWaits();
}

bool FakeKeyboard::WaitForKey(std::int64_t deadlineMonotonicMs) {
  // A wake-up ends one wait early and is cleared by being read.
  if (std::exchange(woken_, false)) return KeyPressed();
  for (;;) {
    if (SettleWaits()) return true;
    std::int64_t now = time_.MonotonicMs();
    if (deadlineMonotonicMs <= now) return KeyPressed();
    // No key can come any more, so the run ends without waiting for the deadline.
    if (items_.empty()) throw ScriptEnded{};
    std::int64_t arrives = waitStartMs_ + items_.front().waitMs;
    // Jumps to whichever comes first. A 500 ms wait begun at 1000 with a deadline of 1200 moves
    // the clock to 1200, and the next round returns false.
    time_.Advance(std::min(arrives, deadlineMonotonicMs) - now);
  }
}

std::uint8_t FakeKeyboard::ReadKey() {
  for (;;) {
    if (SettleWaits()) break;
    // The script may end with the wait just over.
    if (items_.empty()) throw ScriptEnded{};
    // Waiting for a key lets the time of the wait pass.
    time_.Advance(items_.front().waitMs - (time_.MonotonicMs() - waitStartMs_));
  }
  std::uint8_t code = items_.front().code;
  items_.pop_front();
  return code;
}

void FakeSpeaker::Sound(int hertz) {
  // Repeating the current pitch adds nothing, so events_ holds changes only and a tone set twice
  // stays one tone.
  if (hertz == current_) return;
  current_ = hertz;
  events_.push_back({time_.MonotonicMs(), hertz});
}

void FakeSpeaker::Transmit(const KeyedSignal& signal) {
  transmissions_.push_back({time_.MonotonicMs(), signal});
}

void FakeSpeaker::NoSound() {
  Sound(0);
}

// A tone lasts until the next event: 700 Hz at 0 ms and silence at 60 ms give {700, 60}. One still
// sounding has no end yet and is left out. Writing i + 1 < size() also covers an empty list, where
// size() - 1 would wrap.
std::vector<std::pair<int, std::int64_t>> FakeSpeaker::Tones() const {
  std::vector<std::pair<int, std::int64_t>> tones;
  for (std::size_t i = 0; i + 1 < events_.size(); ++i)
    if (events_[i].hertz != 0)
      tones.emplace_back(events_[i].hertz, events_[i + 1].atMs - events_[i].atMs);
  return tones;
}

// Scripted values are used up first, reduced to the range; after them the engine draws.
int FakeRandom::Next(int range) {
  if (range <= 0) return 0;
  if (!values_.empty()) {
    int v = values_.front();
    values_.pop_front();
    return v % range;
  }
  // The engine's output is the same on every library, where a standard
  // distribution's is not; rejection keeps the draw uniform.
  auto n = static_cast<std::uint32_t>(range);
  // The remainder is 2^32 % n, written so that it fits in 32 bits. For n = 10 it is 6, so the
  // limit is 4294967289 and the accepted values are a multiple of 10 in number.
  std::uint32_t limit = std::mt19937::max() - (std::mt19937::max() - n + 1) % n;
  std::uint32_t v = 0;
  do v = static_cast<std::uint32_t>(engine_());
  while (v > limit);
  return static_cast<int>(v % n);
}

namespace {

// Counts before passing the call on, so a write chosen to fail never reaches the real file. The
// owner must outlive the writer, which holds only a reference to it.
class CountingWriter : public TextWriter {
 public:
  CountingWriter(std::unique_ptr<TextWriter> inner, FaultyFiles& owner, std::string name)
      : inner_(std::move(inner)), owner_(owner), name_(std::move(name)) {}
  void Write(std::string_view text) override {
    owner_.CountWrite(name_);
    inner_->Write(text);
  }
  void Close() override {
    owner_.CountClose(name_);
    inner_->Close();
  }

 private:
  std::unique_ptr<TextWriter> inner_;
  FaultyFiles& owner_;
  std::string name_;
};

bool Listed(const std::vector<std::string>& names, std::string_view name) {
  for (const auto& n : names)
    if (SameNameIgnoringCase(n, name)) return true;
  return false;
}

}  // namespace

// Counts from now over all files together: after 7 writes, n = 2 makes the ninth fail. It fails
// once, as the counter then moves past the number.
void FaultyFiles::FailWriteNumber(int n, int errorNumber) {
  failAt_ = writes_ + n;
  failErrno_ = errorNumber;
}

void FaultyFiles::FailCloseNumber(int n) {
  failCloseAt_ = closes_ + n;
}

void FaultyFiles::CountClose(const std::string& name) {
  ++closes_;
  if (closes_ == failCloseAt_) throw FatalIoError(5, name);  // 5: input/output error
}

void FaultyFiles::FailOpeningFor(std::string name) {
  failOpen_.push_back(std::move(name));
}
void FaultyFiles::FailRenameOf(std::string name) {
  failRename_.push_back(std::move(name));
}

void FaultyFiles::CountWrite(const std::string& name) {
  ++writes_;
  if (writes_ == failAt_) throw FatalIoError(failErrno_, name);
}

// Sets errno as a refused open would, for callers that look at it after getting null.
bool FaultyFiles::OpeningFails(std::string_view name) const {
  if (!Listed(failOpen_, name)) return false;
  errno = EACCES;
  return true;
}

std::unique_ptr<TextWriter> FaultyFiles::Wrap(std::unique_ptr<TextWriter> writer,
                                              std::string_view name) {
  if (!writer) return nullptr;
  return std::make_unique<CountingWriter>(std::move(writer), *this, std::string(name));
}

std::unique_ptr<TextReader> FaultyFiles::OpenRead(std::string_view name) {
  return inner_.OpenRead(name);
}
std::unique_ptr<TextReader> FaultyFiles::OpenReference(std::string_view name) {
  return inner_.OpenReference(name);
}
std::unique_ptr<TextWriter> FaultyFiles::Create(std::string_view name) {
  // Asked before the inner call, so a refused file is neither created nor changed.
  if (OpeningFails(name)) return nullptr;
  return Wrap(inner_.Create(name), name);
}
std::unique_ptr<TextWriter> FaultyFiles::Append(std::string_view name, LinkUse links) {
  if (OpeningFails(name)) return nullptr;
  return Wrap(inner_.Append(name, links), name);
}
std::unique_ptr<TextWriter> FaultyFiles::Replace(std::string_view name, LinkUse links) {
  if (OpeningFails(name)) return nullptr;
  return Wrap(inner_.Replace(name, links), name);
}
bool FaultyFiles::Rename(std::string_view from, std::string_view to) {
  // Matched by the old name; the new name plays no part.
  if (Listed(failRename_, from)) return false;
  return inner_.Rename(from, to);
}
bool FaultyFiles::Remove(std::string_view name) {
  return inner_.Remove(name);
}
bool FaultyFiles::ClearAttributes(std::string_view name) {
  return inner_.ClearAttributes(name);
}
bool FaultyFiles::Exists(std::string_view name) {
  return inner_.Exists(name);
}
std::vector<DirectoryEntry> FaultyFiles::Find(std::string_view pattern) {
  return inner_.Find(pattern);
}

}  // namespace olm::test
