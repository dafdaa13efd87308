// A line of a settings file of the working folder (Devices.txt,
// Network.txt, Practice.ini): "NAME = value", the blanks, tabs and line-end CR
// around either part left out; and the lines of such a file read.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/ascii.h"
#include "platform/files.h"

namespace olm {

// The text without the blanks, tabs and CR at either end.
std::string_view Trimmed(std::string_view text);

struct SettingLine {
  std::string_view name, value;
};
// The name and value of a line; none for a line without "=".
std::optional<SettingLine> ReadSettingLine(std::string_view line);

// A line of a settings file that could not be taken, and why; line 0 stands
// for the file as a whole.
struct SettingLineProblem {
  int line = 0;  // 1-based
  std::string text;
};

// "Devices.txt line 4: ...": a problem as the operator is told it.
std::string ProblemText(std::string_view fileName, const SettingLineProblem& problem);

struct SettingFileLines {
  std::vector<std::string> lines;
  std::vector<SettingLineProblem> problems;
};
// The lines of the file `name` of the working folder, each read up to
// `maxLength` + 1 characters, so a longer one can be told. No lines and no
// problem when there is no such file; no lines and the reason when something
// stands in its place that cannot be read.
SettingFileLines ReadSettingFileLines(Files& files, std::string_view name, std::size_t maxLength);

// The file read and its lines parsed (`parse` gives a record with its
// `problems`); what kept the file from being read comes first.
template <class Parse>
auto ReadSettingFile(Files& files, std::string_view name, std::size_t maxLength, Parse parse) {
  SettingFileLines read = ReadSettingFileLines(files, name, maxLength);
  auto file = parse(read.lines);
  file.problems.insert(file.problems.begin(), read.problems.begin(), read.problems.end());
  return file;
}

// A setting given on two lines: the later one holds.
std::string GivenAgain(std::string_view name, int firstLine);

}  // namespace olm
