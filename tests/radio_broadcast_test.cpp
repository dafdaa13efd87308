#include "station/radio_broadcast.h"

#include <gtest/gtest.h>

#include <optional>

namespace olm {
namespace {

RadioState Read(long long hertz, RigMode mode) {
  RadioState radio;
  radio.named = radio.heard = true;
  radio.status = {true, {hertz, mode}, ""};
  return radio;
}

RadioState NotAnswering() {
  RadioState radio;
  radio.named = radio.heard = true;
  radio.status = {false, {}, "no answer"};
  return radio;
}

// The turns of one run, each from the last one sent that the turn before
// left: the packet goes on a change and every 10 s, never while no radio is
// read, and the next moment to look is always said while one is.
TEST(RadioBroadcast, OnAChangeAndEveryTenSecondsWhileTheRadioIsRead) {
  struct Step {
    std::int64_t nowMs;
    RadioState radio;
    bool send;
    std::optional<std::int64_t> dueMs;
  } steps[] = {
      {0, RadioState{}, false, std::nullopt},                    // no radio named
      {1'000, Read(14'025'000, RigMode::kCw), true, 11'000},     // the first reading
      {5'000, Read(14'025'000, RigMode::kCw), false, 11'000},    // nothing new
      {5'500, Read(14'025'004, RigMode::kCw), false, 11'000},    // less than the packet shows
      {6'000, Read(14'025'100, RigMode::kCw), true, 16'000},     // tuned
      {7'000, Read(14'025'100, RigMode::kSsb), true, 17'000},    // another mode
      {16'999, Read(14'025'100, RigMode::kSsb), false, 17'000},  // not yet
      {17'000, Read(14'025'100, RigMode::kSsb), true, 27'000},   // 10 s since the last
      {40'000, Read(14'025'100, RigMode::kSsb), true, 50'000},   // a late look sends at once
      {41'000, NotAnswering(), false, std::nullopt},             // no longer read
      {42'000, Read(14'025'100, RigMode::kSsb), true, 52'000},   // read again: at once
  };
  std::optional<RadioBroadcastSent> last;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.nowMs);
    RadioBroadcastTurn turn = TurnOfRadioBroadcast(last, step.radio, step.nowMs);
    EXPECT_EQ(turn.send, step.send);
    EXPECT_EQ(turn.dueMs, step.dueMs);
    if (turn.send) {
      ASSERT_TRUE(turn.last);
      EXPECT_EQ(turn.last->atMs, step.nowMs);
      EXPECT_EQ(turn.last->tensOfHertz, (step.radio.status.reading.hertz + 5) / 10);
    }
    last = turn.last;
  }
}

}  // namespace
}  // namespace olm
