// The settings file OLM.ini: the set-up and preferences kept between runs.
#pragma once

#include "core/logger.h"

namespace olm {

void ReadSettingsFile(Logger& lg);
void WriteSettingsFile(Logger& lg);

}  // namespace olm
