// logger: the OLM International DX Contest logger.
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/startup.h"
#include "platform/linux/disk_files.h"
#include "platform/linux/program_main.h"

int main(int argc, char** argv) {
  // Answered before the terminal is touched, so a script or a pipe gets it too.
  if (auto code = olm::AnswerCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                         std::cerr))
    return *code;
  return olm::RunOnLinux("logger", olm::DiskFiles::DefaultDataDirectory(), olm::RunLogger);
}
