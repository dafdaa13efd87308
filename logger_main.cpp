// logger: the OLM International DX Contest logger.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>

#include "core/startup.h"
#include "platform/linux/alsa_speaker.h"
#include "platform/linux/disk_files.h"
#include "platform/linux/system_clock.h"
#include "platform/linux/system_random.h"
#include "platform/linux/terminal.h"
#include "platform/program_end.h"

int main() {
  using namespace olm;
  Crt crt;
  std::unique_ptr<Terminal> terminal;
  try {
    terminal = std::make_unique<Terminal>(crt);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "logger: %s\n", e.what());
    return 1;
  }
  SystemClock clock;
  AlsaSpeaker speaker;
  DiskFiles files(".", DiskFiles::DefaultDataDirectory());
  Memory memory(ProbeFreeMemory());
  SystemRandom random;
  Platform platform{crt, *terminal, clock, *terminal, speaker, files, memory, random};
  try {
    RunLogger(platform);
  } catch (const ProgramEnd& end) {
    speaker.NoSound();
    terminal->Restore();
    return end.exitCode;
  } catch (const TerminationRequest& stop) {
    speaker.NoSound();
    terminal->Restore();
    std::fprintf(stderr, "logger: stopped by signal %d (%s)\n", stop.signalNumber,
                 strsignal(stop.signalNumber));
    return 128 + stop.signalNumber;
  } catch (const FatalIoError& error) {
    speaker.NoSound();
    terminal->Restore();
    std::fprintf(stderr, "logger: %s\n", error.what());
    return 2;
  } catch (const std::exception& error) {
    speaker.NoSound();
    terminal->Restore();
    std::fprintf(stderr, "logger: internal error: %s\n", error.what());
    return 3;
  }
  return 0;
}
