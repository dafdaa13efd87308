/*
 * Caps the starting budget at 640 KiB, taking the kernel's figure for available memory when that
 * is lower and the cap when none is found.
 */
#include "platform/linux/free_memory.h"

#include <fstream>
#include <string>

#include "platform/memory.h"

namespace olm {

std::size_t ProbeFreeMemory() {
  constexpr std::size_t kBudget = 640 * 1024;
  std::ifstream meminfo("/proc/meminfo");
  std::string key;
  std::size_t kilobytes = 0;
  while (meminfo >> key >> kilobytes) {
    if (key == "MemAvailable:") return kilobytes * 1024 < kBudget ? kilobytes * 1024 : kBudget;
    meminfo.ignore(256, '\n');
  }
  return kBudget;
}

}  // namespace olm
