#include "adifconv/choose_input_log.h"

#include <algorithm>

#include "adifconv/convert_log.h"
#include "adifconv/file_name_entry.h"
#include "console/pc_keys.h"
#include "platform/program_end.h"
#include "screen/colours.h"
#include "screen/key_wait.h"
#include "screen/list_cursor.h"
#include "screen/pane.h"

namespace olm {

namespace {

constexpr std::size_t kPickerSize = 8;

// The files whose names match, at most `limit` of them: never a directory,
// nor the file `output` that the conversion would write, by any name.
std::vector<std::string> FindLogs(Files& files, std::string_view pattern, std::size_t limit,
                                  std::string_view output = {}) {
  std::vector<std::string> names;
  for (const DirectoryEntry& entry : files.Find(pattern)) {
    if (entry.isDirectory || (!output.empty() && files.SameFile(entry.name, output))) continue;
    if (names.size() == limit) break;
    names.push_back(entry.name);
  }
  return names;
}

// Y or Enter goes on; N (or Alt+X) ends the program with nothing written.
void AskBeforeOverwriting(Converter& cv) {
  Crt& crt = cv.crt;
  OpenPane(crt, 10, 6, 30, 8, kRed, kWhite);
  crt.GotoXY(1, 1);
  crt.Write("  File '" + cv.baseName.Str() + ".ADI'");
  crt.GotoXY(1, 2);
  crt.Write("  is already exist.");
  crt.GotoXY(1, 3);
  crt.Write("  OverWrite (Y/N)?");
  crt.GotoXY(18, 3);
  if (!AskYesOrNo(crt, cv.platform.keyboard)) {
    ResetScreen(crt);
    EndProgram(0);
  }
  OpenPane(crt, 10, 6, 30, 8, kBlue, kWhite);
}

// The log named is the ADIF file the conversion would write (IK2ABC.ADI, or
// a link to it): it is kept as it is, and the program ends.
[[noreturn]] void EndWithOutputIsInput(Converter& cv) {
  Crt& crt = cv.crt;
  OpenPane(crt, 8, 6, 33, 8, kRed, kWhite);
  crt.GotoXY(1, 1);
  crt.Write(" '" + ScreenName(cv.inputName) + "' is");
  crt.GotoXY(1, 2);
  crt.Write(" the output file itself:");
  crt.GotoXY(1, 3);
  crt.Write(" nothing is converted.");
  WaitForAnyKey(cv.platform.keyboard);
  ResetScreen(crt);
  EndProgram(0);
}

}  // namespace

void ChooseInputLog(Converter& cv, std::string typedName) {
  // A call with a portable suffix names its log with "-", as the logger does.
  std::replace(typedName.begin(), typedName.end(), '/', '-');
  Files& files = cv.platform.files;
  std::vector<std::string> names;
  std::size_t dot = typedName.find('.');
  if (dot != std::string::npos) {
    cv.baseName = std::string_view(typedName).substr(0, dot);
    names = FindLogs(files, typedName, 1);
  } else {
    cv.baseName = typedName;
    // An earlier output matches the name too, but it is no log to convert.
    names = FindLogs(files, cv.baseName.Str() + ".*", kPickerSize, OutputName(cv));
  }
  std::sort(names.begin(), names.end());

  if (names.empty()) EndWithLogNotFound(cv, kBlue, kWhite);
  cv.inputName = names.size() == 1 ? names[0] : PickLog(cv, names);
  ShowFileName(cv, cv.inputName);

  if (files.SameFile(cv.inputName, OutputName(cv))) EndWithOutputIsInput(cv);
  if (files.Exists(OutputName(cv))) AskBeforeOverwriting(cv);
}

std::string PickLog(Converter& cv, const std::vector<std::string>& names) {
  Crt& crt = cv.crt;
  OpenPane(crt, 41, 3, 44, 3, kBlack, kWhite);
  crt.Write(std::string{cp437::kArrowUp, ' ', cp437::kArrowDown});
  const int rows = static_cast<int>(names.size());
  ListCursor cursor{.rows = rows, .endRow = rows};
  for (;;) {
    for (std::size_t i = 0; i < names.size(); ++i) {
      OpenPane(crt, 37, 4 + static_cast<int>(i), 50, 4 + static_cast<int>(i), kBlack, kLightGrey);
      crt.Write(" " + ScreenName(names[i]));
    }
    std::string shown = " " + ScreenName(names[static_cast<std::size_t>(cursor.at - 1)]);
    int row = 3 + cursor.at;
    OpenPane(crt, 37, row, 36 + static_cast<int>(shown.size()), row, kBlue, kWhite);
    crt.Window(37, row, 50, row);  // wide enough that the last character does not scroll
    crt.Write(shown);

    key::PcKey k = KeyUnlessExit(crt, cv.platform.keyboard);
    if (k == key::PcKey{false, key::kEnter} || k == key::PcKey{false, key::kCtrlEnter}) break;
    cursor.Move(k);
  }
  OpenPane(crt, 37, 3, 50, 12, kBlack, kLightGrey);
  return names[static_cast<std::size_t>(cursor.at - 1)];
}

}  // namespace olm
