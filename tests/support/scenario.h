// The whole logger on the fake platform: a key script, a virtual clock, a
// recording speaker and a temporary working folder. A run ends cleanly when
// its script is used up.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_loop.h"
#include "app/session.h"
#include "base/entry_cycle.h"
#include "console/crt.h"
#include "platform/linux/disk_files.h"
#include "platform/memory.h"
#include "tests/support/fake_platform.h"
#include "tests/support/test_platform.h"

namespace olm::test {

// A working log with its header alone, as the set-up leaves a new one.
void StartWorkingLog(Session& session);

struct Outcome {
  enum class Kind { kScriptUsedUp, kProgramEnded, kFatalIoError };
  using enum Kind;
  Kind kind = kScriptUsedUp;
  int exitCode = 0;
  std::string error;
  std::string farewell;  // what the shell is told after a normal end
};

class Scenario : public TestPlatform {
 public:
  explicit Scenario(std::size_t freeMemory = 512000);
  ~Scenario();
  Scenario(const Scenario&) = delete;
  Scenario& operator=(const Scenario&) = delete;

  Scenario& Keys(std::string_view script);

  // The whole program from launch.
  Outcome RunProgram();
  // The main loop alone, from the state of session() (as after start-up).
  Outcome RunMainLoop();
  // Any program body on this scenario's platform (the converter, for one).
  Outcome Run(void (*body)(Scenario&));
  // The state the main loop runs on; its key table is built.
  Session& session();

  // The screen, 1-based columns and rows.
  std::string Text(int x, int y, int count) const { return crt.Text(x, y, count); }
  std::string Row(int y) const { return crt.Text(1, y, Crt::kColumns); }
  int Foreground(int x, int y) const { return crt.At(x, y).Foreground(); }
  int Background(int x, int y) const { return crt.At(x, y).Background(); }
  // The whole screen as lines, for failure messages.
  std::string Dump() const;

  // The working folder; names match whatever their case, as in the program.
  const std::string& Folder() const { return folder_; }
  void WriteFile(const std::string& name, std::string_view content) const;
  std::string ReadFile(const std::string& name) const;
  bool FileExists(const std::string& name) const;
  // Every name in the folder, hidden ones too, sorted: the files as they are.
  std::vector<std::string> FolderNames() const;

 private:
  std::string folder_;

 public:
  DiskFiles disk;
  FaultyFiles files{disk};
  Memory memory;
  Platform platform;
  EntryCycle cycle = NewEntryCycle();

 private:
  std::unique_ptr<Session> session_;
};

}  // namespace olm::test
