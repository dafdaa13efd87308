#include "adifconv/convert_log.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "adifconv/adif_conversion.h"
#include "platform/program_end.h"
#include "screen/colours.h"
#include "screen/pane.h"

namespace olm {

namespace {

// A contact's number right-aligned in four columns (a wider one takes the
// room it needs), written into `text` rather than a new string for each.
std::string_view InFourColumns(int number, char (&text)[12]) {
  char* begin = std::end(text);
  do {
    *--begin = static_cast<char>('0' + number % 10);
    number /= 10;
  } while (number > 0);
  while (std::end(text) - begin < 4) *--begin = ' ';
  return {begin, static_cast<std::size_t>(std::end(text) - begin)};
}

}  // namespace

void EndWithLogNotFound(Converter& cv, int background, int foreground) {
  std::string text = cv.baseName.Str() + " log is not found";
  // A pipe, a folder or a device by the log's name is told for what it is.
  if (std::string what = cv.inputName.empty() ? "" : cv.platform.files.NotAFile(cv.inputName);
      !what.empty())
    text = NotAFileText(cv.inputName, what);
  OpenPane(cv.crt, 8, 6, std::max(33, 8 + static_cast<int>(text.size())), 6, background,
           foreground);
  cv.crt.Write(text);
  cv.platform.delay.Sleep(1000);
  EndProgram(0);
}

int ConvertLog(Converter& cv) {
  Crt& crt = cv.crt;
  Files& files = cv.platform.files;
  auto log = files.OpenRead(cv.inputName);
  if (log == nullptr) EndWithLogNotFound(cv, kBlack, kLightGrey);
  OpenPane(crt, 8, 6, 33, 6, kBlue, kWhite);
  crt.Write("Reading log:      QSOs");

  // Written beside the old file and renamed over it when complete, so a
  // failure on the way leaves an earlier ADIF file whole.
  auto adif = ReplaceOrFail(files, OutputName(cv));
  char number[12];
  AdifConversion done =
      ConvertToAdif(*log, cv.inputName, *adif, cv.platform.clock.Now(), [&](int n) {
        crt.GotoXY(14, 1);
        crt.Write(InFourColumns(n, number));
      });
  cv.skippedLines = done.skippedLines;
  log.reset();
  int count = done.contacts;
  adif->Close();
  return count;
}

}  // namespace olm
