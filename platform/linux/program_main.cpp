/*
 * Builds the devices as locals, binds them into one Platform, runs the program on it and turns the
 * way the run ends into an exit code. The terminal comes first, because the radio, station, keyer
 * and cluster get callbacks that wake it. On return the locals are destroyed in reverse order, so
 * those four go before the terminal they refer to. Each handler around the run restores the
 * terminal before it prints, and the devices close only after that.
 */
#include "platform/linux/program_main.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>

#include "platform/linux/alsa_speaker.h"
#include "platform/linux/disk_files.h"
#include "platform/linux/free_memory.h"
#include "platform/linux/keyer_ports.h"
#include "platform/linux/nats_station_link.h"
#include "platform/linux/polled_rig.h"
#include "platform/linux/rigctld_rig.h"
#include "platform/linux/system_clock.h"
#include "platform/linux/system_random.h"
#include "platform/linux/telnet_clusters.h"
#include "platform/linux/terminal.h"
#include "platform/linux/udp_sender.h"
#include "platform/program_end.h"

namespace olm {

int RunOnLinux(const char* programName, std::string dataDirectory, void (*run)(Platform&)) {
  Crt crt;
  SystemClock clock;
  // A pointer, so that the try covers the construction alone while the terminal lives until the
  // function returns.
  std::unique_ptr<Terminal> terminal;
  try {
    terminal = std::make_unique<Terminal>(crt, clock);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", programName, e.what());
    return 1;
  }
  AlsaSpeaker speaker;
  DiskFiles files(".", std::move(dataDirectory));
  Memory memory(ProbeFreeMemory());
  SystemRandom random;
  // Starts no thread yet: Connect does, after calling MakeRig to choose between rigctld and
  // Hamlib.
  PolledRig rig(MakeRig);
  // Captures the pointer by reference, so terminal must not be reset or moved from while the rig
  // can still call this.
  rig.WakeOnChange([&terminal] { terminal->Wake(); });
  NatsStationLink station(files);
  station.WakeOnChange([&terminal] { terminal->Wake(); });
  KeyerPorts keyerPort(rig);
  keyerPort.WakeOnChange([&terminal] { terminal->Wake(); });
  UdpSender broadcasts;
  TelnetClusters cluster;
  cluster.WakeOnChange([&terminal] { terminal->Wake(); });
  Platform platform = BuildPlatform({.crt = &crt,
                                     .keyboard = terminal.get(),
                                     .clock = &clock,
                                     .delay = terminal.get(),
                                     .speaker = &speaker,
                                     .files = &files,
                                     .memory = &memory,
                                     .random = &random,
                                     .keyerPort = &keyerPort,
                                     .rig = &rig,
                                     .station = &station,
                                     .broadcasts = &broadcasts,
                                     .cluster = &cluster});
  auto restore = [&] { terminal->Restore(); };
  try {
    // The handlers are tried in order: std::exception stays last, or it would take every ending
    // derived from it.
    RunReleasingOutputs(platform, run);
  } catch (const ProgramEnd& end) {
    restore();
    if (!end.farewell.empty()) std::printf("%s\n", end.farewell.c_str());
    return end.exitCode;
  } catch (const TerminationRequest& stop) {
    restore();
    std::fprintf(stderr, "%s: stopped by signal %d (%s)\n", programName, stop.signalNumber,
                 strsignal(stop.signalNumber));
    // SIGTERM, 15 on Linux, gives 143, the status a shell shows for a process that signal killed.
    return 128 + stop.signalNumber;
  } catch (const FatalIoError& error) {
    restore();
    std::fprintf(stderr, "%s: %s\n", programName, error.what());
    return 2;
  } catch (const std::exception& error) {
    restore();
    std::fprintf(stderr, "%s: internal error: %s\n", programName, error.what());
    return 3;
  }
  restore();
  return 0;
}

}  // namespace olm
