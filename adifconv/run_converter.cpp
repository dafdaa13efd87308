#include <memory>

#include "adifconv/choose_input_log.h"
#include "adifconv/convert_log.h"
#include "adifconv/converter.h"
#include "adifconv/file_name_entry.h"
#include "platform/program_end.h"
#include "screen/toolkit/pane.h"

namespace olm {

namespace {

void WaitForKey(Converter& cv) {
  ReadPcKey(cv.platform.keyboard);
}

// Where the output went; a log cut at the table's limit says so and waits.
void ReportConversion(Converter& cv, int count) {
  Crt& crt = cv.crt;
  if (count == 0) {
    OpenPane(crt, 8, 6, 31, 8, 4, 15);
    crt.WriteLine(" Not \"Cabrillo\" format");
    crt.Write(" or no QSO in the log!");
    WaitForKey(cv);
    return;
  }
  OpenPane(crt, 8, 6, 33, 7, 1, 15);
  crt.Write("Output file: '" + cv.baseName.Str() + ".ADI'");
  if (!cv.wholeLogRead) {
    OpenPane(crt, 8, 12, 31, 14, 4, 15);
    crt.WriteLine(" More than " + std::to_string(QsoTable::kCapacity) + " QSOs:");
    crt.WriteLine(" only the first " + std::to_string(QsoTable::kCapacity));
    crt.Write(" were converted.");
    WaitForKey(cv);
    return;
  }
  // A moment to read it; a key cuts it short and is left for nobody.
  for (int step = 0; step < 20; ++step) {
    if (cv.platform.keyboard.KeyPressed()) break;
    cv.platform.delay.Sleep(40);
  }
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
