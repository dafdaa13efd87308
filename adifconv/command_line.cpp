/*
 * Turns shell arguments into one request, then converts its logs one after another, each on its
 * own. The arguments are read to the end before a log is opened, so a bad one means nothing is
 * converted, and an option counts for logs named before it too. A log that fails gets its line on
 * the error stream and lowers the exit status, but does not stop the ones after it.
 */
#include "adifconv/command_line.h"

#include <filesystem>
#include <ostream>
#include <string_view>

#include "adifconv/adif_conversion.h"
#include "logfile/cabrillo_submission.h"
#include "platform/linux/disk_files.h"
#include "platform/program_end.h"

namespace olm {

namespace {

constexpr std::string_view kUsage =
    "usage: olm-adifconv [--cabrillo] [-o OUT] LOG...\n"
    "       olm-adifconv            (full screen: asks for the log)\n"
    "Converts Cabrillo logs: each LOG to an ADIF file beside it (LOG's name with\n"
    ".adi), or with --cabrillo a working log of the OLM logger to its Cabrillo 3.0\n"
    "submission (.cbr). -o names the output of a single LOG. Prints one line per\n"
    "log; exits 0 when all were converted, 1 when one was not, 2 on bad arguments.\n"
    "  --cabrillo   write the Cabrillo 3.0 submission instead of ADIF\n"
    "  -o OUT       the output file (one LOG only)\n"
    "  --help       this text\n"
    "  --version    the program's version\n";

struct Request {
  // Empty when no -o was given; each output then goes beside its log.
  bool cabrillo = false;
  std::string output;
  std::vector<std::string> logs;
};

// A path as a folder and a name in it, so names match whatever their case
// there, as the program's files always do.
struct Place {
  std::string folder, name;
};
// Made absolute first, so a bare name has a folder too: "a.log" run in /logs gives "/logs" and
// "a.log".
Place PlaceOf(const std::string& path) {
  std::filesystem::path whole = std::filesystem::absolute(path);
  return {whole.parent_path().string(), whole.filename().string()};
}

// Only the last extension is replaced, and a dot in first place starts none: "a.b.log" gives
// "a.b.adi", ".log" gives ".log.adi".
std::string WithExtension(const std::string& name, std::string_view extension) {
  std::size_t dot = name.rfind('.');
  return (dot == std::string::npos || dot == 0 ? name : name.substr(0, dot)) +
         std::string(extension);
}

// One log: true when it was converted.
bool ConvertOne(const Request& request, const std::string& logPath, Clock& clock, std::ostream& out,
                std::ostream& err) {
  Place in = PlaceOf(logPath);
  Place to = request.output.empty()
                 ? Place{in.folder, WithExtension(in.name, request.cabrillo ? ".cbr" : ".adi")}
                 : PlaceOf(request.output);
  DiskFiles inFiles(in.folder, "");
  DiskFiles outFiles(to.folder, "");
  auto fail = [&](const std::string& why) {
    err << "olm-adifconv: " << logPath << ": " << why << "\n";
    return false;
  };
  // Asked before opening, so the message can say what stands there.
  if (std::string what = inFiles.NotAFile(in.name); !what.empty())
    return fail("is " + what + ", not a file");
  auto log = inFiles.OpenRead(in.name);
  if (!log) return fail(inFiles.Exists(in.name) ? "cannot be read" : "not found");
  // A fatal file error from here on fails this log only; the caller goes on with the next.
  try {
    auto written = ReplaceOrFail(outFiles, to.name);
    int contacts = 0;
    std::string tail;
    if (request.cabrillo) {
      SubmissionSummary summary = WriteCabrilloSubmission(*log, *written, kConverterCreatedBy);
      contacts = summary.contacts;
      if (!summary.claimedScore) tail = ", no score table: no CLAIMED-SCORE";
    } else {
      QsoTable table;
      AdifConversion done = ConvertToAdif(*log, in.name, *written, clock.Now(), table);
      contacts = done.contacts;
      tail = ", " + std::to_string(done.skippedLines) + " lines skipped";
    }
    // Decided before Close, so a log without contacts leaves an earlier output as it was.
    if (contacts == 0) {
      written.reset();  // dropped, not put in place
      return fail("no contact read: not a Cabrillo log?");
    }
    // Closed before the summary line, which thus never announces a file still unfinished.
    written->Close();
    out << logPath << ": " << contacts << " contacts converted" << tail << " -> "
        << (std::filesystem::path(to.folder) / to.name).string() << "\n";
    return true;
  } catch (const FatalIoError& error) {
    return fail(error.what());
  }
}

}  // namespace

int RunConverterCommand(const std::vector<std::string>& arguments, Clock& clock, std::ostream& out,
                        std::ostream& err) {
  Request request;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    if (a == "--help" || a == "-h") {
      out << kUsage;
      return kConvertedAll;
    }
    if (a == "--version") {
      out << kConverterCreatedBy << "\n";
      return kConvertedAll;
    }
    if (a == "--cabrillo") {
      request.cabrillo = true;
    } else if (a == "-o" && i + 1 < arguments.size()) {
      // The next argument is taken whatever it looks like, and a repeated -o replaces the earlier
      // name. A final -o with nothing after it falls through to the unknown option message.
      request.output = arguments[++i];
    } else if (!a.empty() && a[0] == '-') {
      err << "olm-adifconv: unknown option " << a << "\n" << kUsage;
      return kBadArguments;
    } else {
      request.logs.push_back(a);
    }
  }
  // With one output name, a second log would replace the first one's result.
  if (request.logs.empty() || (!request.output.empty() && request.logs.size() > 1)) {
    err << (request.logs.empty() ? "olm-adifconv: no LOG given\n"
                                 : "olm-adifconv: -o takes one LOG only\n")
        << kUsage;
    return kBadArguments;
  }
  bool all = true;
  // ConvertOne stands left of the "&&", so it still runs once an earlier log has failed.
  for (const std::string& log : request.logs)
    all = ConvertOne(request, log, clock, out, err) && all;
  return all ? kConvertedAll : kSomeLogFailed;
}

}  // namespace olm
