/*
 * Keeps the settings of the last run in four lines of fixed order: own call, choices, sent
 * exchange and keyer. ReadSettingsFile hands each line to its own reader, which checks the fields
 * one by one and mostly leaves a setting as it was when its field is unusable. Some readers also
 * raise `restoredItemCount`, by which the set-up screens judge whether the previous set-up may be
 * accepted whole. WriteSettingsFile must keep the same lines and character positions, as the
 * fields carry no names.
 */
#include "setup/settings_file.h"

#include <string>
#include <string_view>

#include "base/call_sign.h"
#include "base/keyer_tables.h"
#include "base/text.h"
#include "screen/notice_window.h"

namespace olm {

namespace {

constexpr std::size_t kLineLimit = 64;
constexpr std::size_t kKeyerLineLength = 11;

char Digit(int value) {
  return static_cast<char>('0' + value);
}

// A digit from first to last, or nothing.
int DigitIn(char c, char first, char last) {
  // 0 stands for nothing, so `first` has to be '1' or higher.
  return c >= first && c <= last ? c - '0' : 0;
}

// A byte-order mark an editor put in front of the file.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

void ReadCallLine(ContestSettings& c, std::string_view line) {
  // The mark goes before the cut to the longest call, or its three bytes would use up part of the
  // call.
  if (line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
  auto call = AsCallSign(line.substr(0, kLongestCall));
  if (!call) return;
  c.ownCall = *call;
  ++c.restoredItemCount;
}

void ReadChoicesLine(ContestSettings& c, KeyerSettings& keyer, std::string_view text) {
  // Six blanks make positions 0 to 5 exist even in an empty line; a blank is no valid digit, so
  // its setting stays.
  std::string line = std::string(text) + "      ";
  // Band and mode are restored but not counted, unlike the three choices below.
  if (int band = DigitIn(line[0], '1', '6')) c.band = FromNumber<Band>(band);
  if (int mode = DigitIn(line[1], '1', '3')) c.mode = FromNumber<Mode>(mode);
  if (int loggingMode = DigitIn(line[2], '1', '3')) {
    c.loggingMode = FromNumber<LoggingMode>(loggingMode);
    ++c.restoredItemCount;
  }
  if (int port = DigitIn(line[3], '1', '7')) {
    c.cwPort = FromNumber<CwPort>(port);
    ++c.restoredItemCount;
  }
  if (int category = DigitIn(line[4], '1', '7')) {
    c.category = static_cast<std::uint8_t>(category);
    ++c.restoredItemCount;
  }
  if (line[5] == '1') keyer.sendingStyle = SendingStyle::BLUE;
}

void ReadExchangeLine(ContestSettings& c, Counters& counters, std::string_view line) {
  // An exchange of a single character is treated like an empty line: neither taken nor counted.
  if (line.size() <= 1) return;
  counters.sentExchange = line;
  ++c.restoredItemCount;
}

// Eleven characters: three for how 0, 1 and 9 are sent, two for the speed step, three for the PTT
// delay and three for the calibration. "T1N14050100" means T, 1 and N, step 14, 50 ms and 100.
void ReadKeyerLine(KeyerSettings& s, std::string_view text) {
  // A short line, an empty one too, reads as if blanks filled its fields.
  std::string line(text);
  if (line.size() < kKeyerLineLength) line.resize(kKeyerLineLength, ' ');
  auto number = [&](std::size_t from, std::size_t count) {
    return ReadNumber(std::string_view(line).substr(from, count));
  };
  if (line[0] == '0' || line[0] == 'O' || line[0] == 'T') s.zeroSentAs = line[0];
  if (line[1] == '1' || line[1] == 'A') s.oneSentAs = line[1];
  if (line[2] == '9' || line[2] == 'N') s.nineSentAs = line[2];
  long long speed = number(3, 2);
  // Unlike the other fields, a speed step out of range does not keep the earlier value but becomes
  // 14.
  s.speedStep = static_cast<std::uint8_t>(speed >= 1 && speed <= kSpeedCount ? speed : 14);
  long long ptt = number(5, 3);
  if (ptt <= 1000) s.pttDelayMs = static_cast<std::uint16_t>(ptt);
  long long calibration = number(8, 3);
  if (calibration >= 1 && calibration <= 250) {
    s.timingCalibration = static_cast<std::uint16_t>(calibration);
  }
}

std::string KeyerLine(const KeyerSettings& k) {
  return std::string{k.zeroSentAs, k.oneSentAs, k.nineSentAs} + ZeroPadded(k.speedStep, 2) +
         ZeroPadded(k.pttDelayMs, 3) + ZeroPadded(k.timingCalibration, 3);
}

}  // namespace

void ReadSettingsFile(Platform& platform, ContestSettings& contest, Counters& counters,
                      KeyerSettings& keyer) {
  Files& files = platform.files;
  auto in = files.OpenRead(kSettingsFileName);
  if (!in) {
    NoticeIfNotAFile(
        platform, kSettingsFileName,
        "The settings of the last run are not read; a file takes its place at the exit.");
    return;
  }
  files.ClearAttributes(kSettingsFileName);
  std::string line;
  // The count is tested before the read, so nothing past line four is fetched. A shorter file ends
  // the loop early, and the settings of its absent lines stay as they are.
  for (int number = 1; number <= 4 && in->ReadLine(line); ++number) {
    std::string_view text = std::string_view(line).substr(0, kLineLimit);
    switch (number) {
      case 1:
        ReadCallLine(contest, text);
        break;
      case 2:
        ReadChoicesLine(contest, keyer, text);
        break;
      case 3:
        ReadExchangeLine(contest, counters, text);
        break;
      default:
        ReadKeyerLine(keyer, text);
        break;
    }
  }
}

void WriteSettingsFile(Files& files, const ContestSettings& contest, const Counters& counters,
                       const KeyerSettings& keyer) {
  files.ClearAttributes(kSettingsFileName);
  auto out = ReplaceOrFail(files, kSettingsFileName, LinkUse::kFollow);
  out->WriteLine(contest.ownCall);
  // The positions are those ReadChoicesLine indexes: band 2, mode 1, logging mode 1, port 5,
  // category 3 and a style other than BLUE give "211530". Each value must be a single digit, or
  // the ones behind it lose their meaning.
  std::string choices = {Digit(Number(contest.band)),
                         Digit(Number(contest.mode)),
                         Digit(Number(contest.loggingMode)),
                         Digit(Number(contest.cwPort)),
                         Digit(contest.category),
                         keyer.sendingStyle == SendingStyle::BLUE ? '1' : '0'};
  out->WriteLine(choices);
  out->WriteLine(counters.sentExchange);
  out->WriteLine(KeyerLine(keyer));
  out->Close();
}

}  // namespace olm
