// The test platform over a scratch working folder, for the fuzz targets: each input is written as a
// file and read the program's way.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/session.h"
#include "platform/linux/disk_files.h"
#include "tests/support/test_platform.h"

namespace olm::fuzz {

struct FuzzPlatform : test::TestPlatform {
  FuzzPlatform() : folder(MakeFolder()), disk(folder, "") {}

  static std::string MakeFolder() {
    char pattern[] = "/tmp/olm-fuzz-XXXXXX";
    if (mkdtemp(pattern) == nullptr) std::abort();
    return pattern;
  }
  void WriteFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(folder + "/" + name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }

  std::string folder;
  DiskFiles disk;
  Memory memory{512000};
  Platform platform = PlatformWith(disk, memory);
};

// Stops the run when a property of the program does not hold.
inline void Check(bool holds) {
  if (!holds) __builtin_trap();
}

}  // namespace olm::fuzz
