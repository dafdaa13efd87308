// adifconv: converts a Cabrillo log in the working folder to an ADIF file.
#include "adifconv/converter.h"
#include "platform/linux/program_main.h"

int main() {
  return olm::RunOnLinux("adifconv", "", olm::RunConverter);
}
