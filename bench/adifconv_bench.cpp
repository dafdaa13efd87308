// Converting a 14000-contact Cabrillo log: in memory (the parsing and the
// ADIF text), the whole ConvertLog on disk, and ConvertLog beside a plain
// copy of the same bytes (the conversion should cost at most ten copies).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <ctime>
#include <string>

#include "adifconv/adif_conversion.h"
#include "adifconv/convert_log.h"
#include "adifconv/converter.h"
#include "tests/support/memory_text.h"
#include "tests/support/scenario.h"

namespace olm {
namespace {

constexpr int kContacts = 14000;

std::string FullLog() {
  std::string log =
      "START-OF-LOG: 2.0\r\nCREATED-BY: VELTOR software\r\n"
      "CONTEST: OLM INTERNATIONAL DX CONTEST\r\nCALLSIGN: IK2ABC\r\n";
  const char* freqs[] = {" 1800", " 3500", " 7000", "14000", "21000", "28000"};
  for (int n = 1; n <= kContacts; ++n) {
    char line[128];
    std::snprintf(line, sizeof line,
                  "QSO: %s CW 2004-05-01 %02d%02d IK2ABC        599 %04d  DL%dABC        599 "
                  "%-4s   3  DL     \r\n",
                  freqs[n % 6], n / 60 % 24, n % 60, n, n % 10, n % 3 ? "015" : "MI");
    log += line;
  }
  return log;
}

void BM_ConvertInMemory(benchmark::State& state) {
  const std::string log = FullLog();
  int contacts = 0;
  for (auto _ : state) {
    test::StringReader reader(log);
    test::StringWriter adif;
    contacts =
        ConvertToAdif(reader, "IK2ABC.log", adif, DateTime{2027, 5, 1, 12, 0, 0, 0}).contacts;
    benchmark::DoNotOptimize(adif.Text().data());
  }
  state.counters["contacts"] = contacts;
}
BENCHMARK(BM_ConvertInMemory)->Unit(benchmark::kMillisecond);

void BM_ConvertLogOnDisk(benchmark::State& state) {
  test::Scenario s;
  s.WriteFile("IK2ABC.log", FullLog());
  for (auto _ : state) {
    Converter cv(s.platform);
    cv.inputName = "IK2ABC.log";
    cv.baseName = "IK2ABC";
    benchmark::DoNotOptimize(ConvertLog(cv));
  }
}
BENCHMARK(BM_ConvertLogOnDisk)->Unit(benchmark::kMillisecond);

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// What cat does: read and write 64 KiB at a time.
void CopyBytes(const std::string& from, const std::string& to) {
  int in = open(from.c_str(), O_RDONLY | O_CLOEXEC);
  int out = open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  static char buffer[65536];
  for (ssize_t n; (n = read(in, buffer, sizeof buffer)) > 0;)
    if (write(out, buffer, static_cast<std::size_t>(n)) != n) break;
  close(in);
  close(out);
}

// The CPU time of the conversion over that of copying the log, each run in
// turn; "ratio" is the figure to watch. "safe_copy_cpu_ms" is the same bytes
// written as the conversion writes its output (beside the old file, flushed
// to the disk, renamed into place), the part of the cost that is the safety
// of the file rather than the conversion.
void BM_ConvertLogAgainstCopy(benchmark::State& state) {
  test::Scenario s;
  const std::string log = FullLog();
  s.WriteFile("IK2ABC.log", log);
  double convert = 0, copy = 0, safeCopy = 0;
  for (auto _ : state) {
    double start = ThreadCpuSeconds();
    CopyBytes(s.Folder() + "/IK2ABC.log", s.Folder() + "/IK2ABC.copy");
    double copied = ThreadCpuSeconds();
    Converter cv(s.platform);
    cv.inputName = "IK2ABC.log";
    cv.baseName = "IK2ABC";
    benchmark::DoNotOptimize(ConvertLog(cv));
    double converted = ThreadCpuSeconds();
    auto safe = ReplaceOrFail(s.platform.files, "IK2ABC.safe");
    safe->Write(log);
    safe->Close();
    safeCopy += ThreadCpuSeconds() - converted;
    convert += converted - copied;
    copy += copied - start;
  }
  auto runs = static_cast<double>(state.iterations());
  state.counters["convert_cpu_ms"] = convert * 1000 / runs;
  state.counters["copy_cpu_ms"] = copy * 1000 / runs;
  state.counters["safe_copy_cpu_ms"] = safeCopy * 1000 / runs;
  state.counters["ratio"] = convert / copy;
}
BENCHMARK(BM_ConvertLogAgainstCopy)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace olm
