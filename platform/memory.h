// The program's dynamic memory, measured as a budget of bytes.
//
// The program keeps its tables in small fixed blocks and asks, before it
// takes one, whether the largest free block can hold it. On Linux the budget
// starts at 640 KiB, the memory a PC program of this kind had, or less when
// the system has less available (MemAvailable); every block taken is counted
// against it and every block released is given back. Tests start it small.
#pragma once

#include <cstddef>

namespace olm {

class Memory {
 public:
  explicit Memory(std::size_t freeBytes) : free_(freeBytes) {}

  std::size_t LargestFreeBlock() const { return free_; }
  bool Take(std::size_t bytes) {
    if (bytes > free_) return false;
    free_ -= bytes;
    return true;
  }
  void Release(std::size_t bytes) { free_ += bytes; }

 private:
  std::size_t free_;
};

// The starting budget on this system.
std::size_t ProbeFreeMemory();

}  // namespace olm
