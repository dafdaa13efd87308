// The fake platform of the tests, the fuzz targets and the benchmarks: a
// screen, a key script, a virtual clock that serves for the delays too, a
// recording speaker, a seeded random generator, a keyer port that records
// the patterns once it is opened, and listeners that record what is
// broadcast. The files and the memory differ from use to use and are handed
// in.
#pragma once

#include "console/crt.h"
#include "platform/files.h"
#include "platform/keyer_port.h"
#include "platform/memory.h"
#include "platform/platform.h"
#include "tests/support/fake_platform.h"
#include "tests/support/recording_datagrams.h"
#include "tests/support/recording_keyer_port.h"
#include "tests/support/scripted_cluster.h"
#include "tests/support/scripted_rig.h"
#include "tests/support/scripted_station.h"

namespace olm::test {

struct TestPlatform {
  // The fakes, with the files and the memory of the use; a use that puts a
  // part of its own in changes that one and builds the platform.
  PlatformParts PartsWith(Files& files, Memory& memory) {
    return {.crt = &crt,
            .keyboard = &keyboard,
            .clock = &time,
            .delay = &time,
            .speaker = &speaker,
            .files = &files,
            .memory = &memory,
            .random = &random,
            .keyerPort = &keyerPort,
            .rig = &rig,
            .station = &stationLink,
            .broadcasts = &broadcasts,
            .cluster = &cluster};
  }
  Platform PlatformWith(Files& files, Memory& memory) {
    return BuildPlatform(PartsWith(files, memory));
  }

  Crt crt;
  FakeTime time;
  FakeKeyboard keyboard{time};
  FakeSpeaker speaker{time};
  FakeRandom random;
  RecordingKeyerPort keyerPort{time};
  ScriptedRig rig{time};
  ScriptedStation stationLink{time};
  RecordingDatagrams broadcasts;
  ScriptedCluster cluster{time};
};

}  // namespace olm::test
