#include "platform/setting_line.h"

#include <cerrno>
#include <cstring>
#include <memory>

namespace olm {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
    text.remove_suffix(1);
  return text;
}

std::string GivenAgain(std::string_view name, int firstLine) {
  return std::string(name) + " is given again (first on line " + std::to_string(firstLine) +
         "); this line holds";
}

std::optional<SettingLine> ReadSettingLine(std::string_view line) {
  std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  // Split at the first "=", so a value may hold more of them: "A = b=c" gives "A" and "b=c".
  return SettingLine{Trimmed(line.substr(0, equals)), Trimmed(line.substr(equals + 1))};
}

SettingFileLines ReadSettingFileLines(Files& files, std::string_view name, std::size_t maxLength) {
  SettingFileLines file;
  errno = 0;
  std::unique_ptr<TextReader> reader = files.OpenRead(name);
  if (!reader) {
    // Saved at once, as the calls on files below may change errno.
    int error = errno;
    // What stands in the file's place is asked first; when nothing does and no such file exists,
    // the result stays empty, without a problem.
    if (std::string what = files.NotAFile(name); !what.empty()) {
      file.problems.push_back({0, what + " stands in its place, not a file: it is not read"});
    } else if (files.Exists(name)) {
      file.problems.push_back({0, std::string("the file cannot be read: ") +
                                      (error != 0 ? std::strerror(error) : "unknown error")});
    }
    return file;
  }
  std::string line;
  while (reader->ReadLine(line, maxLength + 1)) file.lines.push_back(line);
  return file;
}

std::string ProblemText(std::string_view fileName, const SettingLineProblem& problem) {
  std::string where(fileName);
  if (problem.line > 0) where += " line " + std::to_string(problem.line);
  return where + ": " + problem.text;
}

}  // namespace olm
