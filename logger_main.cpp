// logger: the OLM International DX Contest logger.
#include "app/startup.h"
#include "platform/linux/disk_files.h"
#include "platform/linux/program_main.h"

int main() {
  return olm::RunOnLinux("logger", olm::DiskFiles::DefaultDataDirectory(), olm::RunLogger);
}
