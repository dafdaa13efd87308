// How the program ends: by exceptions that main() catches, so the terminal is
// always restored and no code path exits behind its back.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace olm {

// The normal end of the program with an exit code, and what the shell is
// told once the terminal is given back (nothing when empty).
struct ProgramEnd {
  int exitCode = 0;
  std::string farewell;
};

// A failed file operation the program cannot go on from.
class FatalIoError : public std::runtime_error {
 public:
  FatalIoError(int errorNumber, std::string fileName);
  // A file the program cannot use, told in a whole sentence.
  FatalIoError(std::string fileName, const std::string& message);
  int ErrorNumber() const { return errorNumber_; }
  const std::string& FileName() const { return fileName_; }

 private:
  int errorNumber_;
  std::string fileName_;
};

// A signal (SIGTERM, SIGHUP, SIGINT, SIGQUIT) asked the program to stop.
struct TerminationRequest {
  int signalNumber = 0;
};

[[noreturn]] inline void EndProgram(int exitCode, std::string farewell = {}) {
  throw ProgramEnd{exitCode, std::move(farewell)};
}

}  // namespace olm
