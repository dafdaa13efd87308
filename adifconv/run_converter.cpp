#include "adifconv/run_converter.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "adifconv/choose_input_log.h"
#include "adifconv/convert_log.h"
#include "adifconv/converter.h"
#include "adifconv/file_name_entry.h"
#include "platform/program_end.h"
#include "screen/key_wait.h"
#include "screen/pane.h"

namespace olm {

namespace {

// A box at column 8 from row 6 as wide as its longest line needs (at least
// `width`), so no name wraps; the last line never fills its row, which would
// scroll the box.
void ShowMessage(Crt& crt, int width, const std::vector<std::string>& lines, int background) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    int needed = static_cast<int>(lines[i].size()) + (i + 1 == lines.size() ? 1 : 0);
    width = std::max(width, needed);
  }
  int rows = static_cast<int>(lines.size());
  OpenPane(crt, 8, 6, 7 + width, std::max(5 + rows, 8), background, 15);
  for (int row = 0; row < rows; ++row) {
    crt.GotoXY(1, row + 1);
    crt.Write(lines[row]);
  }
}

// Where the output went and what was skipped; a log cut at the table's limit
// says so and waits.
void ReportConversion(Converter& cv, int count) {
  Crt& crt = cv.crt;
  std::string skipped = "QSO lines skipped: " + std::to_string(cv.skippedLines);
  if (count == 0) {
    std::vector<std::string> lines = {" Not \"Cabrillo\" format", " or no QSO in the log!"};
    if (cv.skippedLines > 0) lines.push_back(" " + skipped);
    ShowMessage(crt, 24, lines, 4);
    WaitForAnyKey(cv.platform.keyboard);
    return;
  }
  ShowMessage(crt, 26,
              {"Output file: '" + cv.baseName.Str() + ".ADI'",
               "QSOs converted: " + std::to_string(count), skipped},
              1);
  WaitForAnyKey(cv.platform.keyboard);
}

}  // namespace

void RunConverter(Platform& platform) {
  auto cv = std::make_unique<Converter>(platform);
  ShowStartScreen(*cv);
  ChooseInputLog(*cv, EnterFileName(*cv));
  int count = ConvertLog(*cv);
  ReportConversion(*cv, count);
  ResetScreen(cv->crt);
  EndProgram(0);
}

}  // namespace olm
