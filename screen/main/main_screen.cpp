#include "screen/main/main_screen.h"

namespace olm {

// Not built yet: these do nothing.
void DrawMainScreen(Logger&) {}
void ShowScorePane(Logger&) {}
void ShowCheckPane(Logger&) {}
void ChangeBand(Logger&, int) {}
void ShowMode(Logger&) {}
void UpdateRate(Logger&) {}
void StepSentNumber(Logger&, int) {}

}  // namespace olm
