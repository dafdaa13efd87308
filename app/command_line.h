// The logger's command line, answered without a terminal: --help and
// --version print on standard output; anything else is refused, with the
// usage on standard error. Without arguments the logger runs full screen.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace olm {

inline constexpr int kBadLoggerArguments = 2;

// `arguments` without the program's name. The exit code when the command line
// is all there is to do; none when the logger is to run full screen.
std::optional<int> AnswerCommandLine(const std::vector<std::string>& arguments, std::ostream& out,
                                     std::ostream& err);

}  // namespace olm
