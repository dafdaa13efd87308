// Hamlib's rigctld serving its dummy radio (model 1) on a free local port,
// for the tests and benchmarks that read a radio through Hamlib; ended with
// the object. rigctl moves the radio as its knobs would.
#pragma once

#include <sys/types.h>
#include <string>

namespace olm::test {

class Rigctld {
 public:
  // rigctld and rigctl on the PATH and the library loadable.
  static bool Installed();

  Rigctld();  // throws when it does not listen within a few seconds
  ~Rigctld();
  Rigctld(const Rigctld&) = delete;
  Rigctld& operator=(const Rigctld&) = delete;

  int Port() const { return port_; }
  std::string Address() const { return "127.0.0.1:" + std::to_string(port_); }
  // rigctl's output for its commands ("F 7012000 M CW 0", "f").
  std::string Command(const std::string& commands) const;

 private:
  int port_ = 0;
  pid_t pid_ = -1;
};

}  // namespace olm::test
