#include "refdata/dxcc.h"

namespace olm {

// Not built yet: these do nothing.
void LoadDxccList(Logger&) {}
void ResolveCall(Logger&, std::string_view, bool) {}
char EntityContinent(const Logger&, int) {
  return ' ';
}
std::string EntityLabel(const Logger&, int) {
  return {};
}

}  // namespace olm
