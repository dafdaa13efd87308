/*
 * Answers the arguments that need no screen and tells the caller, by an empty result or an exit
 * code, whether to go on to the full-screen logger.
 */
#include "app/command_line.h"

#include <ostream>
#include <string_view>

#include "logfile/cabrillo_submission.h"

namespace olm {

namespace {

constexpr std::string_view kUsage =
    "usage: olm-logger [--help | --version]\n"
    "The contest logger for the OLM International DX Contest, full screen in a\n"
    "terminal of at least 80x25. Start it without arguments in the folder that\n"
    "holds (or is to hold) the contest's files. See olm-logger(1).\n"
    "  --help       this text\n"
    "  --version    the program's version\n";

}  // namespace

std::optional<int> AnswerCommandLine(const std::vector<std::string>& arguments, std::ostream& out,
                                     std::ostream& err) {
  if (arguments.empty()) return std::nullopt;
  bool help = false;
  // Nothing goes to `out` until the whole list is checked, so `--help --bogus` prints only the
  // refusal and returns 2. With both known options, help wins in either order.
  for (const std::string& a : arguments) {
    if (a == "--help" || a == "-h") {
      help = true;
    } else if (a != "--version") {
      err << "olm-logger: "
          << (!a.empty() && a[0] == '-' ? "unknown option " : "no argument is taken: ") << a << "\n"
          << kUsage;
      return kBadLoggerArguments;
    }
  }
  if (help) {
    out << kUsage;
  } else {
    out << kLoggerCreatedBy << "\n";
  }
  return 0;
}

}  // namespace olm
