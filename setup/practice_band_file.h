// The practice band file Practice.ini: the band conditions of CW practice,
// one "NAME=value" line each, kept apart from OLM.ini and its fixed layout.
#pragma once

#include <string>

#include "base/band_conditions.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "simulator/practice_state.h"

namespace olm {

inline constexpr const char* kPracticeBandFileName = "Practice.ini";

// The conditions the file holds; a missing file, an unknown line or a value
// out of its range leaves that condition as it is.
void ReadPracticeBandFile(Files& files, BandConditions& band);
// Rewrites the file whole; a failure is fatal.
void WritePracticeBandFile(Files& files, const BandConditions& band);

// A CW_PLAY run begins: the conditions read, and the callers' draws seeded
// with the file's seed, or with a new one taken from the clock, which the
// practice window shows so that the run can be played again.
void StartPracticeRun(Platform& platform, PracticeState& practice);
// The draws seeded anew with `seed` (0: a new one from the clock), and the
// band's sound with them.
void SeedPractice(Platform& platform, PracticeState& practice, std::uint32_t seed);
// The speaker plays the band as its conditions are now.
void TuneInPracticeBand(Speaker& speaker, const PracticeState& practice);

}  // namespace olm
