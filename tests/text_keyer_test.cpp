// The messages on a keyer that times its own Morse (a WinKeyer, a cwdaemon,
// the radio's keyer) through the main loop: each character handed over as
// its plan begins it with the speed in force, a speed key at the next
// character, Esc at once, the end when the keyer says its text is out, the
// closing flows and the keyboard sender.
#include <gtest/gtest.h>

#include <string>

#include "keyer/keyer_port_report.h"
#include "keyer/morse_sender.h"
#include "keyer/morse_table.h"
#include "tests/support/keyed_text.h"
#include "tests/support/on_air.h"

namespace olm {
namespace {

constexpr std::uint8_t kIdle = 0;
constexpr int k22Wpm = 22, k24Wpm = 24;

// Keyed through a cwdaemon: the engine treats every keyer of its own alike.
struct OnAKeyer : test::OnAir {
  OnAKeyer()
      : OnAir(SendingStyle::GOLD, {KeyerKind::kCwdaemon, KeyerLines::kSerial, "localhost:6789"}) {}
  // The sidetone's key line, as the operator hears it.
  std::string Sounded() { return Keyed(); }
  std::int64_t FirstWriteUs() { return keyerPort.Writes()[1].atUs; }
};

// The report names the keyer; the machine's timing is nothing to it.
TEST(TextKeyer, TheReportNamesTheKeyerAndNotTheMachinesTiming) {
  OnAKeyer s;
  s.time.RefuseRealtime("CW timing not protected: rtprio limit 0");
  std::vector<KeyerReportRow> rows = KeyerReportRows(CwPort::COM1, s.keyerPort, s.time);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].text, "CW KEYER: COM1 = localhost:6789");
}

TEST(TextKeyer, EachCharacterIsHandedOverAsItsPlanBeginsIt) {
  OnAKeyer s;
  s.SetMessage(1, "CQ TEST $");
  s.Keys("{Wait 500}{F1}{Wait 20000}");
  s.RunMainLoop();
  EXPECT_EQ(s.keyerPort.TextHanded(), "CQ TEST DL1ABC");
  EXPECT_EQ(s.Sounded(), "CQ TEST DL1ABC");  // the sidetone as before
  // PTT at the key itself: nothing is handed over ahead, so nothing waits.
  const auto& w = s.keyerPort.Writes();
  EXPECT_EQ(w[1].atUs, 500 * 1000);
  // Each character at its first element, after the PTT delay.
  const auto downs = test::KeyDowns(w);
  const auto& texts = s.keyerPort.Texts();
  EXPECT_EQ(texts[0].atUs - w[1].atUs, 40 * 1000);
  EXPECT_EQ(texts[0].atUs, downs[0].atUs);
  EXPECT_EQ(texts[1].atUs, downs[4].atUs);  // C has four elements
  for (const auto& t : texts) EXPECT_EQ(t.wordsPerMinute, k22Wpm) << t.c;
  EXPECT_EQ(s.keyerPort.Current(), kIdle);
}

TEST(TextKeyer, ASpeedKeyActsAtTheNextCharacter) {
  OnAKeyer s;
  s.SetMessage(3, "EEEE TTTT");
  s.Run("{F3}{Wait 150}{Up}");
  const auto& texts = s.keyerPort.Texts();
  ASSERT_EQ(s.keyerPort.TextHanded(), "EEEE TTTT");
  // E is five units of 37 ms: the key comes during the second E.
  EXPECT_EQ(texts[0].wordsPerMinute, k22Wpm);
  EXPECT_EQ(texts[1].wordsPerMinute, k22Wpm);
  for (std::size_t i = 2; i < texts.size(); ++i) EXPECT_EQ(texts[i].wordsPerMinute, k24Wpm);
  EXPECT_EQ(s.state().keyer.settings.speedStep, 13);
}

TEST(TextKeyer, EscDropsWhatTheKeyerHoldsAtTheKey) {
  OnAKeyer s;
  s.SetMessage(3, "TEST TEST");
  s.Run("{F3}{Wait 300}{Esc}");
  ASSERT_EQ(s.keyerPort.AbortsUs().size(), 1u);
  // At the key itself, between the units' polls (every 37 ms from the end
  // of the PTT delay, when the script's wait begins).
  EXPECT_EQ(s.keyerPort.AbortsUs()[0], s.FirstWriteUs() + (40 + 300) * 1000);
  for (const auto& t : s.keyerPort.Texts()) EXPECT_LT(t.atUs, s.keyerPort.AbortsUs()[0]);
  EXPECT_LT(s.keyerPort.TextHanded().size(), 4u);
  EXPECT_EQ(s.keyerPort.Current(), kIdle);
}

// The keying waits for the keyer's word, and one that never gives it is told
// once, with the remedy, as a serial port that stopped taking the lines.
TEST(TextKeyer, AKeyerThatNeverSaysItsTextIsOutIsTold) {
  OnAKeyer s;
  s.keyerPort.StaySilent();
  s.SetMessage(3, "TU");
  s.state().keyer.keyerLinesDriven = true;
  s.Run("{F3}");
  // T and U take 20 units of 37 ms after the 40 ms of PTT: then a second
  // and half of that.
  EXPECT_FALSE(s.keyerPort.IsOpen());
  EXPECT_NE(s.Dump().find("the keyer port stopped keying"), std::string::npos) << s.Dump();
  EXPECT_NE(s.Dump().find("localhost:6789 does not answer"), std::string::npos) << s.Dump();
}

TEST(TextKeyer, ThePaddleBreakingInStopsTheMessage) {
  OnAKeyer s;
  s.SetMessage(3, "TEST TEST");
  s.keyerPort.BreakIn();  // the operator took over with the paddle as it began
  s.Run("{F3}");
  EXPECT_EQ(s.keyerPort.AbortsUs().size(), 1u);
  EXPECT_EQ(s.keyerPort.Current(), kIdle);
}

// The contact is logged at the closing key; its message follows the one on
// the air, with PTT held between them.
TEST(TextKeyer, TheClosingFlowsKeyTheirMessageAfter) {
  OnAKeyer s;
  s.SetMessage(3, "R");
  s.SetMessage(11, "TU");
  s.Run("OK1AB 001{F3}{Wait 30}+");
  EXPECT_EQ(s.keyerPort.TextHanded(), "R TU");
  EXPECT_EQ(s.session().qsos.QsoCount(), 1);
  EXPECT_EQ(s.PttDrops(), 1);
}

// What the operator's paddle sends shows on the top row in place of the
// contest's title, which comes back once the paddle is quiet.
TEST(TextKeyer, ThePaddlesSendingShowsOnTheTopRowForAWhile) {
  const struct {
    const char* keys;
    const char* shown;
  } cases[] = {
      {"{Wait 500}", "PDL CQ DL1ABC               "},
      {"{Wait 10500}", "OLM INTERNATIONAL DX CONTEST"},  // quiet for ten seconds
  };
  for (const auto& c : cases) {
    OnAKeyer s;
    s.session().state.contest.contestTitle = "OLM INTERNATIONAL DX CONTEST";
    s.keyerPort.PaddleSends("CQ DL1ABC");
    s.Keys(c.keys);
    s.RunMainLoop();
    EXPECT_EQ(s.Text(19, 1, 28), c.shown) << s.Dump();
  }
}

TEST(TextKeyer, TheKeyboardSenderHandsOverWhatIsTypedAndItsBlanks) {
  OnAKeyer s;
  s.Run("{Alt+K}TE ST{Esc}{Alt+K}");
  EXPECT_EQ(s.keyerPort.TextHanded(), "TE ST");
  EXPECT_EQ(s.keyerPort.AbortsUs().size(), 1u);  // Esc drops what the keyer holds
  EXPECT_EQ(s.keyerPort.Current(), kIdle);
}

}  // namespace
}  // namespace olm
