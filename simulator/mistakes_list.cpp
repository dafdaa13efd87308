#include <algorithm>

#include "app/startup.h"

namespace olm {

std::string MistakesListName(const Logger& lg) {
  std::string name = lg.state.ownCall.Str();
  std::replace(name.begin(), name.end(), '/', '-');
  return name + ".ubn";
}

void OpenMistakesList(Logger& lg) {
  Files& files = lg.platform.files;
  std::string name = MistakesListName(lg);
  if (auto existing = files.Append(name)) {
    existing->Close();
    return;
  }
  auto list = CreateOrFail(files, name);
  list->WriteLine("Contest: " + lg.state.contestTitle.Str());
  list->WriteLine("         " + lg.state.ownCall.Str() + " mistakes list");
  list->WriteLine("");
  list->WriteLine("BAND MODE UT STATION     SENT RCVD   Mistakes");
  list->WriteLine("");
  list->Close();
}

}  // namespace olm
