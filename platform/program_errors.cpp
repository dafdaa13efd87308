/*
 * Builds both forms of the fatal file error: one words its message from an errno value, the other
 * takes a finished sentence and stores error number 0.
 */
#include "platform/program_errors.h"

#include <cstring>

namespace olm {

FatalIoError::FatalIoError(int errorNumber, std::string fileName)
    : std::runtime_error("I/O error " + std::to_string(errorNumber) + " (" +
                         std::strerror(errorNumber) + ") on file " + fileName),
      errorNumber_(errorNumber),
      fileName_(std::move(fileName)) {}

FatalIoError::FatalIoError(std::string fileName, const std::string& message)
    : std::runtime_error(message), errorNumber_(0), fileName_(std::move(fileName)) {}

}  // namespace olm
