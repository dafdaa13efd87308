// The converter from a shell or a script: olm-adifconv [--cabrillo] [-o OUT]
// LOG... converts without a screen, one summary line per log on standard
// output and every error on standard error.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "platform/clock.h"

namespace olm {

// Exit status: 0 when every log was converted, 1 when one could not be (or
// held no contact), 2 for arguments it does not take.
inline constexpr int kConvertedAll = 0, kSomeLogFailed = 1, kBadArguments = 2;

// `arguments` without the program's name; `clock` dates the ADIF header.
int RunConverterCommand(const std::vector<std::string>& arguments, Clock& clock, std::ostream& out,
                        std::ostream& err);

}  // namespace olm
