// Hamlib's rigctld serving its dummy radio (model 1) on a free local port,
// for the tests and benchmarks that read a radio through Hamlib; ended with
// the object. rigctl moves the radio as its knobs would. A slow radio is a
// rigctld behind a relay that holds back each of its answers.
#pragma once

#include <sys/types.h>
#include <chrono>
#include <memory>
#include <string>

namespace olm::test {

// Whether the logger would find Hamlib.
bool HamlibLoadable();

class Rigctld {
 public:
  // rigctld and rigctl on the PATH and the library loadable.
  static bool Installed();

  // Throws when it does not listen within a few seconds. With `tracePath`,
  // its every command is traced into that file.
  explicit Rigctld(std::chrono::milliseconds answerDelay = {}, std::string tracePath = {});
  ~Rigctld();
  Rigctld(const Rigctld&) = delete;
  Rigctld& operator=(const Rigctld&) = delete;

  // Where a reader reaches the radio: rigctld itself, or the slow relay.
  std::string Address() const;
  // rigctl's output for its commands ("F 7012000 M CW 0", "f"), given to
  // rigctld itself.
  std::string Command(const std::string& commands) const;

 private:
  class SlowRelay;
  int port_ = 0;
  pid_t pid_ = -1;
  std::unique_ptr<SlowRelay> relay_;
};

// What a traced rigctld's radio keyer was asked, in order: each send_morse's
// text, "<wpm>" for each key speed set, "|" for each stop.
std::string KeyerRequests(const std::string& trace);

}  // namespace olm::test
