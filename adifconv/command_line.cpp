/*
 * Runs the converter from command-line arguments, without the screen. The arguments become a
 * request, the request becomes one job per log with its input and output places, and the jobs are
 * checked against each other before the first output is opened. Only then is each job converted in
 * turn, reporting its own result, so a log that fails does not stop the ones after it. A header
 * read during the check travels in its job to the conversion. The outcomes of the jobs are finally
 * folded into one exit code.
 */
#include "adifconv/command_line.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <string_view>

#include "adifconv/adif_conversion.h"
#include "logfile/cabrillo_header.h"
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
    "submission (.cbr). -o names the output of a single LOG. No output is ever\n"
    "written over a LOG. Prints one line per log; exits 0 when all were\n"
    "converted, 1 when one was not, 2 when the command is refused with nothing\n"
    "written (bad arguments, an output that is a LOG, two LOGs onto one output,\n"
    "a Cabrillo 3.0 file to --cabrillo), 3 when a submission lacks a tag the log\n"
    "does not give (named on standard error).\n"
    "  --cabrillo   write the Cabrillo 3.0 submission instead of ADIF\n"
    "  -o OUT       the output file (one LOG only)\n"
    "  --help       this text\n"
    "  --version    the program's version\n";

// What the arguments ask for. An empty output means that each log's own name decides where its
// result goes.
struct Request {
  bool cabrillo = false;
  std::string output;
  std::vector<std::string> logs;
};

// A path as a folder and a name in it, so names match whatever their case
// there, as the program's files always do.
struct Place {
  std::string folder, name;
  std::string Path() const { return (std::filesystem::path(folder) / name).string(); }
};
// Made absolute first, so that a bare name such as "a.log" still has a folder: the current
// directory, not an empty string.
Place PlaceOf(const std::string& path) {
  std::filesystem::path whole = std::filesystem::absolute(path);
  return {whole.parent_path().string(), whole.filename().string()};
}

bool SameFile(const Place& a, const Place& b) {
  return DiskFiles::SameFileAt(a.folder, a.name, b.folder, b.name);
}

// Replaces what follows the last dot: with ".adi", "a.b.log" gives "a.b.adi" and "LOG" gives
// "LOG.adi". A dot in first place starts a name rather than an extension, so ".log" gives
// ".log.adi" and not a bare ".adi".
std::string WithExtension(const std::string& name, std::string_view extension) {
  std::size_t dot = name.rfind('.');
  return (dot == std::string::npos || dot == 0 ? name : name.substr(0, dot)) +
         std::string(extension);
}

// One log and where it goes.
struct Job {
  std::string logPath;  // as given
  Place in, to;
  // --cabrillo: the log's tag lines, read before anything is written.
  std::optional<CabrilloHeader> header;
};

// Expects a request already checked: with an output given there is one log, otherwise all the jobs
// would get the same place.
std::vector<Job> JobsOf(const Request& request) {
  std::vector<Job> jobs;
  for (const std::string& log : request.logs) {
    Place in = PlaceOf(log);
    Place to = request.output.empty()
                   ? Place{in.folder, WithExtension(in.name, request.cabrillo ? ".cbr" : ".adi")}
                   : PlaceOf(request.output);
    jobs.push_back({log, in, to, std::nullopt});
  }
  return jobs;
}

// Why the command must not run, before anything is written: an output that
// is one of the logs (by any name, case or link), two logs onto one output,
// or a submission given to --cabrillo.
std::optional<std::string> Refusal(const Request& request, std::vector<Job>& jobs) {
  // Each output is compared with every log, its own included. Converting "a.adi" is caught against
  // itself, and "a.log" together with "a.adi" is caught because the first would replace the
  // second.
  for (const Job& job : jobs)
    for (const Job& log : jobs)
      if (SameFile(job.to, log.in))
        return "the output " + job.to.Path() + " is the log " + log.logPath + " itself";
  // Logs that differ only in extension meet here: "a.log" and "a.txt" in one folder both lead to
  // "a.adi", and the later would replace the earlier. Starting at i + 1 takes each pair once and
  // never a job with itself.
  for (std::size_t i = 0; i < jobs.size(); ++i)
    for (std::size_t j = i + 1; j < jobs.size(); ++j)
      if (SameFile(jobs[i].to, jobs[j].to))
        return jobs[i].logPath + " and " + jobs[j].logPath + " would both be written to " +
               jobs[i].to.Path() + " (convert them one at a time, with -o)";
  if (!request.cabrillo) return std::nullopt;
  for (Job& job : jobs) {
    DiskFiles files(job.in.folder, "");
    auto log = files.OpenRead(job.in.name);
    if (!log) continue;  // said when it is converted
    // Kept in the job, so ConvertOne need not read it again. This stream ends with the loop's
    // pass; the conversion opens its own from the first line.
    job.header = ReadCabrilloHeader(*log);
    if (IsSubmission(*job.header))
      return job.logPath +
             " is already a Cabrillo 3.0 submission (--cabrillo makes one from a working log)";
  }
  return std::nullopt;
}

// How one log ended. With kTagsLeftOut the submission has been written, but the operator must
// still complete it.
enum class Outcome { kConverted, kFailed, kTagsLeftOut };

std::string Joined(const std::vector<std::string_view>& names) {
  std::string text;
  for (std::string_view name : names) text += (text.empty() ? "" : ", ") + std::string(name);
  return text;
}

// Converts one job and prints either its result line or its error. Problems with the log or the
// output come back as kFailed, FatalIoError included, so the caller can go on to the next job.
Outcome ConvertOne(Job& job, bool cabrillo, Clock& clock, std::ostream& out, std::ostream& err) {
  DiskFiles inFiles(job.in.folder, "");
  DiskFiles outFiles(job.to.folder, "");
  auto fail = [&](const std::string& why) {
    err << "olm-adifconv: " << job.logPath << ": " << why << "\n";
    return Outcome::kFailed;
  };
  if (std::string what = inFiles.NotAFile(job.in.name); !what.empty())
    return fail("is " + what + ", not a file");
  auto log = inFiles.OpenRead(job.in.name);
  if (!log) return fail(inFiles.Exists(job.in.name) ? "cannot be read" : "not found");
  try {
    auto written = ReplaceOrFail(outFiles, job.to.name);
    int contacts = 0;
    std::string tail;
    std::vector<std::string_view> leftOut;
    if (cabrillo) {
      // Empty when the log could not be opened during the check. Reading the header here moves the
      // stream on, so the log is opened again for the submission to be read from its beginning.
      if (!job.header) {
        job.header = ReadCabrilloHeader(*log);
        log = inFiles.OpenRead(job.in.name);
        if (!log) return fail("cannot be read");
      }
      SubmissionSummary summary =
          WriteCabrilloSubmission(*job.header, *log, *written, kConverterCreatedBy);
      contacts = summary.contacts;
      leftOut = summary.leftOut;
      if (!summary.claimedScore) tail = ", no score table: no CLAIMED-SCORE";
    } else {
      AdifConversion done = ConvertToAdif(*log, job.in.name, *written, clock.Now());
      contacts = done.contacts;
      tail = ", " + std::to_string(done.skippedLines) + " lines skipped";
    }
    // A file that yields no contact counts as a failure, even though header text may already have
    // gone to the output.
    if (contacts == 0) {
      written.reset();  // dropped, not put in place
      return fail("no contact read: not a Cabrillo log?");
    }
    // Closed before the result line is printed, so a FatalIoError thrown here is reported as a
    // failure and not after a message of success.
    written->Close();
    out << job.logPath << ": " << contacts << " contacts converted" << tail << " -> "
        << job.to.Path() << "\n";
    // Filled only for a submission, so an ADIF conversion that gets this far always ends here.
    if (leftOut.empty()) return Outcome::kConverted;
    err << "olm-adifconv: " << job.logPath << ": the log gives no " << Joined(leftOut)
        << ", left out of the submission: add it by hand before sending\n";
    return Outcome::kTagsLeftOut;
  } catch (const FatalIoError& error) {
    return fail(error.what());
  }
}

}  // namespace

// Reads the arguments in order, and the first that settles the matter wins: --help after an
// unknown option is not reached, while --help before one prints the text and ends.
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
      // The name is consumed along with its option, so the loop does not take it for a log. A
      // repeated -o replaces the earlier name.
      request.output = arguments[++i];
    } else if (!a.empty() && a[0] == '-') {
      // An -o with nothing after it also ends here, as it fails the test above and begins with
      // "-".
      err << "olm-adifconv: unknown option " << a << "\n" << kUsage;
      return kRefused;
    } else {
      request.logs.push_back(a);
    }
  }
  if (request.logs.empty() || (!request.output.empty() && request.logs.size() > 1)) {
    err << (request.logs.empty() ? "olm-adifconv: no LOG given\n"
                                 : "olm-adifconv: -o takes one LOG only\n")
        << kUsage;
    return kRefused;
  }
  std::vector<Job> jobs = JobsOf(request);
  if (std::optional<std::string> why = Refusal(request, jobs)) {
    err << "olm-adifconv: refused: " << *why << "; nothing written\n";
    return kRefused;
  }
  bool failed = false, leftOut = false;
  for (Job& job : jobs) {
    Outcome outcome = ConvertOne(job, request.cabrillo, clock, out, err);
    failed = failed || outcome == Outcome::kFailed;
    leftOut = leftOut || outcome == Outcome::kTagsLeftOut;
  }
  // A failure outranks missing tags: with one log failed and another left incomplete, the code is
  // kSomeLogFailed.
  return failed ? kSomeLogFailed : leftOut ? kTagsLeftOut : kConvertedAll;
}

}  // namespace olm
