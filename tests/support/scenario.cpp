/*
 * Runs logger code on the fake platform and turns whatever ends it into an Outcome. Run is the one
 * place that catches: RunProgram and RunMainLoop hand it a body, and the exceptions thrown through
 * the program decide the result. Tests queue keys, files or session state first, run, then read
 * the screen and the folder. The folder lives as long as the Scenario.
 */
#include "tests/support/scenario.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "app/main_loop.h"
#include "app/startup.h"
#include "entry/key_handlers.h"
#include "logfile/working_log.h"
#include "platform/program_end.h"
#include "tests/support/temporary_folder.h"

namespace olm::test {

void StartWorkingLog(Session& session) {
  auto log = CreateOrFail(session.platform.files, WorkingLogName(session.state.contest));
  WriteLogHeader(session.state.contest, *log);
  log->Close();
}

// Members are built in the order the header declares them: the folder before disk, which works on
// its path, and files and memory before the platform that is put together from them.
Scenario::Scenario(std::size_t freeMemory)
    : folder_(MakeTemporaryFolder("olm-test")),
      disk(folder_, ""),
      memory(freeMemory),
      platform(PlatformWith(files, memory)) {}

Scenario::~Scenario() {
  // With an error_code remove_all reports a failure instead of throwing, which out of a destructor
  // would end the whole test program.
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

Scenario& Scenario::Keys(std::string_view script) {
  keyboard.Add(script);
  return *this;
}

Session& Scenario::session() {
  // Made at the first call and kept, so what a test changes in the session beforehand is what
  // RunMainLoop goes on from.
  if (!session_) session_ = std::make_unique<Session>(platform);
  return *session_;
}

Outcome Scenario::Run(void (*body)(Scenario&)) {
  try {
    body(*this);
  } catch (const ScriptEnded&) {
    return {Outcome::kScriptUsedUp, 0, "", ""};
  } catch (const ProgramEnd& end) {
    return {Outcome::kProgramEnded, end.exitCode, "", end.farewell};
  } catch (const FatalIoError& error) {
    return {Outcome::kFatalIoError, 0, error.what(), ""};
  }
  // A body that returns normally gives the default Outcome, which is kScriptUsedUp with exit code
  // 0, the same as a script that ran out.
  return {};
}

Outcome Scenario::RunProgram() {
  return Run([](Scenario& s) { RunReleasingOutputs(s.platform, RunLogger); });
}

Outcome Scenario::RunMainLoop() {
  return Run([](Scenario& s) {
    Session& session = s.session();
    s.cycle.result = MainLoopResult::LOG;
    // The loop has no exit of its own: an exception that Run catches, such as ScriptEnded, is what
    // leaves it.
    for (;;) MainLoopCycle(session, s.cycle);
  });
}

std::string Scenario::Dump() const {
  std::string out;
  for (int y = 1; y <= Crt::kRows; ++y) out += Row(y) + "\n";
  return out;
}

void Scenario::WriteFile(const std::string& name, std::string_view content) const {
  std::ofstream(folder_ + "/" + name, std::ios::binary) << content;
}

std::string Scenario::ReadFile(const std::string& name) const {
  // A file that cannot be opened reads as an empty string; FileExists tells it from an empty file.
  std::ifstream in(DiskFiles::Resolve(folder_, name), std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

std::vector<std::string> Scenario::FolderNames() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder_))
    names.push_back(entry.path().filename().string());
  // A directory_iterator gives names in no fixed order, so they are sorted to compare equal from
  // run to run.
  std::sort(names.begin(), names.end());
  return names;
}

bool Scenario::FileExists(const std::string& name) const {
  return std::filesystem::exists(DiskFiles::Resolve(folder_, name));
}

}  // namespace olm::test
