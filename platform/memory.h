// The program's dynamic memory, measured as a budget of bytes.
//
// The program keeps its tables in small fixed blocks and asks, before it
// takes one, whether the largest free block can hold it; a contact and its
// call are kept even past the budget, so none is ever lost to it. On Linux the budget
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
  // For what must be kept whatever the budget says (a logged contact, a
  // logged call): taken from the budget while it lasts, beyond it from the
  // system, which is paid back first when it is released.
  void TakeAlways(std::size_t bytes) {
    std::size_t fromBudget = bytes < free_ ? bytes : free_;
    free_ -= fromBudget;
    beyond_ += bytes - fromBudget;
  }
  void Release(std::size_t bytes) {
    std::size_t repaid = bytes < beyond_ ? bytes : beyond_;
    beyond_ -= repaid;
    free_ += bytes - repaid;
  }

 private:
  std::size_t free_;
  std::size_t beyond_ = 0;
};

}  // namespace olm
