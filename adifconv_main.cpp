// adifconv: converts a Cabrillo log to an ADIF file, full screen, or from the
// command line without one.
#include <iostream>
#include <string>
#include <vector>

#include "adifconv/command_line.h"
#include "adifconv/run_converter.h"
#include "platform/linux/program_main.h"
#include "platform/linux/system_clock.h"

int main(int argc, char** argv) {
  if (argc > 1) {
    olm::SystemClock clock;
    return olm::RunConverterCommand(std::vector<std::string>(argv + 1, argv + argc), clock,
                                    std::cout, std::cerr);
  }
  return olm::RunOnLinux("adifconv", "", olm::RunConverter);
}
