#include "log/log_loader.h"

namespace olm {

// Not built yet: these do nothing.
void ReadLogHeader(Logger&) {}
void LoadWorkingLog(Logger&) {}
int BandFromText(std::string_view) { return 1; }

}  // namespace olm
