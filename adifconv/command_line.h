// The converter from a shell or a script: olm-adifconv [--cabrillo] [-o OUT]
// LOG... converts without a screen, one summary line per log on standard
// output and every error on standard error. No output is written over a log.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "platform/clock.h"

namespace olm {

// Exit status: 0 when every log was converted; 1 when one could not be (or
// held no contact); 2 when the command is refused before anything is written
// (arguments it does not take, an output that is one of the logs, two logs
// onto one output, a Cabrillo 3.0 file given to --cabrillo); 3 when every log
// was converted but a submission lacks a tag its log does not give.
inline constexpr int kConvertedAll = 0, kSomeLogFailed = 1, kRefused = 2, kTagsLeftOut = 3;

// `arguments` without the program's name; `clock` dates the ADIF header.
int RunConverterCommand(const std::vector<std::string>& arguments, Clock& clock, std::ostream& out,
                        std::ostream& err);

}  // namespace olm
