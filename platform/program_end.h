// How the program ends: by exceptions that main() catches, so the terminal is
// always restored and no code path exits behind its back.
#pragma once

#include <stdexcept>
#include <string>

namespace olm {

// The normal end of the program with an exit code.
struct ProgramEnd {
  int exitCode = 0;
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

// A signal (SIGTERM, SIGHUP, SIGINT) asked the program to stop.
struct TerminationRequest {
  int signalNumber = 0;
};

[[noreturn]] inline void EndProgram(int exitCode) {
  throw ProgramEnd{exitCode};
}

struct Platform;

// Runs a program's body so that every way out of it (the end, a fatal error,
// a termination signal, an internal error) first puts the keyer lines to idle,
// lets their device go and silences the speaker; the way out then goes on.
void RunReleasingOutputs(Platform& platform, void (*body)(Platform&));

}  // namespace olm
