/*
 * Sets up a CW session on the recording keyer port, runs keys through the main loop, and reads
 * results back from the log file and the recorded line patterns.
 */
#include "tests/support/on_air.h"

#include "keyer/morse_table.h"
#include "logfile/working_log.h"
#include "tests/support/log_fixture.h"

namespace olm::test {

OnAir::OnAir(SendingStyle style, KeyerDevice device) {
  auto& s = session().state;
  s.contest.loggingMode = LoggingMode::OPERATING;
  s.contest.mode = Mode::CW;
  s.contest.ownCall = "DL1ABC";
  s.counters.sentNumber = 0;  // the first entry steps it to 001
  s.keyer.settings.sendingStyle = style;
  session().morse = StandardMorseTable();
  StartWorkingLog(session());
  keyerPort.Open(device, {});
}

Outcome OnAir::Run(std::string_view keys) {
  Keys(std::string(keys) + "{Wait 20000}");
  return RunMainLoop();
}

std::vector<std::string> OnAir::Logged() {
  // Takes the word that starts at a fixed column and ends before the next blank, or at the line's
  // end without one.
  auto word = [](const std::string& line, std::size_t at) {
    return line.substr(at, line.find(' ', at) - at);
  };
  std::vector<std::string> contacts;
  for (const std::string& line : QsoLinesOf(ReadFile(WorkingLogName(session().state.contest))))
    contacts.push_back(word(line, 55) + " " + word(line, 73));
  return contacts;
}

int OnAir::PttDrops() {
  constexpr std::uint8_t kIdle = 0;
  int drops = 0;
  const auto& w = keyerPort.Writes();
  // Counts each step from a nonzero pattern to zero: 0, 3, 1, 0, 0 is one drop.
  for (std::size_t i = 1; i < w.size(); ++i)
    if (w[i].pattern == kIdle && w[i - 1].pattern != kIdle) ++drops;
  return drops;
}

}  // namespace olm::test
