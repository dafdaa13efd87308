/*
 * Sizes the log from the largest free memory block at 80 bytes a contact, shows the result and
 * waits for the operator's go-ahead. Too small a block ends the program after a key press.
 */
#include <string>

#include "app/memory_check.h"
#include "console/pc_keys.h"
#include "platform/program_end.h"
#include "screen/colours.h"
#include "screen/key_wait.h"
#include "screen/pane.h"

namespace olm {

void CheckFreeMemory(Session& session) {
  Crt& crt = session.crt;
  OpenPane(crt, 25, 9, 56, 15, kRed, kWhite);
  DrawFrame(crt, 2, 1, 31, 7, kWhite);
  crt.Window(28, 10, 54, 14);
  std::size_t free = session.platform.memory.LargestFreeBlock();
  Keyboard& keys = session.platform.keyboard;
  // At 80 bytes a contact, this floor leaves room for at least 80.
  if (free < 6400) {
    crt.WriteLine(" Not enough free memory");
    crt.WriteLine("    for operations!");
    crt.Write("   Any key to exit...");
    WaitForAnyKey(keys);
    ResetScreen(crt);
    EndProgram(0);
  }
  // Past 16 bits the figure would wrap; no contest comes near it.
  std::size_t capacity = free / 80 > 0xFFFF ? 0xFFFF : free / 80;
  // A block of 10,000,000 bytes would give 125,000, so 65,535 is stored.
  session.state.counters.qsoCapacity = static_cast<std::uint16_t>(capacity);
  crt.WriteLine("  " + std::to_string(free / 1000) + " kB of free memory");
  // Integer division rounds down to whole hundreds: 65,535 is shown as 65500.
  crt.WriteLine(" for more than " + std::to_string(session.state.counters.qsoCapacity / 100 * 100) +
                " QSOs!");
  crt.WriteLine("           OK ?");
  crt.Write("   Any key to continue        or  \"Alt+X\" to EXIT");
  if (KeyUnlessExit(crt, keys) == key::PcKey{true, key::kAltQ}) {
    ResetScreen(crt);
    EndProgram(0);
  }
  OpenPane(crt, 25, 9, 56, 15, kBlue, kWhite);
}

}  // namespace olm
