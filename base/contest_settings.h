// The contest set-up in force, and the codes it is written in: the logging
// mode, the mode, the keyer's port. The set-up screens own its rules; it is
// declared here because the radio's following, the mistakes list and the
// log's names read it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "base/band.h"
#include "base/fixed_text.h"
#include "base/power.h"

namespace olm {

enum class LoggingMode : std::uint8_t { OPERATING = 1, WRITELOG = 2, CW_PLAY = 3 };
enum class Mode : std::uint8_t { CW = 1, SSB = 2, RTTY = 3 };

// The keyer's port, numbered as the set-up list and the settings file number it.
enum class CwPort : std::uint8_t { COM1 = 1, COM2, COM3, COM4, LPT1, LPT2, NONE };

// The contest set-up in force: the set-up screens write it, the settings
// file keeps it, and the log found for the own call is named here.
struct ContestSettings {
  LoggingMode loggingMode = LoggingMode::OPERATING;
  Band band = Band::M20;
  Mode mode = Mode::CW;
  FixedText<12> ownCall;
  FixedText<12> paddedOwnCall{"            "};
  FixedText<40> contestTitle{"OLM INTERNATIONAL DX CONTEST"};
  FixedText<10> contestDate{"2004-05-01"};
  bool ownIsItalian = false;
  std::uint16_t ownEntityIndex = 0;
  char ownContinentCode = '1';
  CwPort cwPort = CwPort::COM1;
  std::uint8_t category = 3;  // index into the category list
  FixedText<12> categoryText{"A-MIX"};
  // Asked once by the set-up and kept in Station.ini; none until then.
  std::optional<Power> power;
  FixedText<64> sectionText;
  FixedText<64> operatorName;
  FixedText<64> emailAddress;
  std::array<FixedText<64>, 3> addressLines;
  FixedText<4> ownProvince;
  bool logFound = false;
  // The name of the log found for the typed call, kept when its header
  // names the call otherwise; empty until a log is found.
  FixedText<8> logBaseName;
  bool acceptPreviousSetup = false;
  // In a station network: the operators every position named, for the log's
  // OPERATORS line; empty for a logger that works alone.
  FixedText<240> stationOperators;
  // A DX cluster was logged in during the contest: its log and submission
  // say CATEGORY-ASSISTED: ASSISTED.
  bool assisted = false;
  std::uint8_t restoredItemCount = 0;
};

}  // namespace olm
