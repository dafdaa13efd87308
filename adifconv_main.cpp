// adifconv: converts a Cabrillo log in the working folder to an ADIF file.
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>

#include "adifconv/converter.h"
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
    std::fprintf(stderr, "adifconv: %s\n", e.what());
    return 1;
  }
  SystemClock clock;
  AlsaSpeaker speaker;
  DiskFiles files(".");
  Memory memory(ProbeFreeMemory());
  SystemRandom random;
  Platform platform{crt, *terminal, clock, *terminal, speaker, files, memory, random};
  try {
    RunConverter(platform);
  } catch (const ProgramEnd& end) {
    terminal->Restore();
    return end.exitCode;
  } catch (const TerminationRequest& stop) {
    terminal->Restore();
    std::fprintf(stderr, "adifconv: stopped by signal %d (%s)\n", stop.signalNumber,
                 strsignal(stop.signalNumber));
    return 128 + stop.signalNumber;
  } catch (const FatalIoError& error) {
    terminal->Restore();
    std::fprintf(stderr, "adifconv: %s\n", error.what());
    return 2;
  } catch (const std::exception& error) {
    terminal->Restore();
    std::fprintf(stderr, "adifconv: internal error: %s\n", error.what());
    return 3;
  }
}
