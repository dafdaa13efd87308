#include "platform/program_end.h"

#include <cstring>

namespace olm {

FatalIoError::FatalIoError(int errorNumber, std::string fileName)
    : std::runtime_error("I/O error " + std::to_string(errorNumber) + " (" +
                         std::strerror(errorNumber) + ") on file " + fileName),
      errorNumber_(errorNumber),
      fileName_(std::move(fileName)) {}

}  // namespace olm
