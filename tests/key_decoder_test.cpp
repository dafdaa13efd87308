/*
 * Feeds byte sequences, as different terminals send them, to a KeyDecoder and compares the PC
 * codes that come out. A plain key gives one code; a function, cursor or Alt key gives two, a 0
 * and then its scan code. The table tests go through Decode, which uses a new decoder for each
 * row, while the test of a split sequence feeds its bytes by hand to look at the decoder halfway.
 * The last test needs no decoder: it checks that key names lead to the same codes.
 */
#include "console/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/pc_keys.h"

namespace olm {
namespace {

// The PC codes a byte sequence decodes to, with a pause (Flush) at the end.
std::vector<int> Decode(const std::string& bytes, std::uint8_t erase = 127) {
  // A new decoder for each call, so no half-read sequence or prefix from one row reaches the next.
  // The byte in erase is the one that becomes Backspace, code 8.
  KeyDecoder decoder(erase);
  for (char c : bytes) decoder.Feed(static_cast<std::uint8_t>(c));
  // An Esc byte is held back, as it may begin a sequence. Without this flush the rows that end in
  // a lone Esc would give no 27.
  decoder.Flush();
  std::vector<int> out;
  while (decoder.HasCode()) out.push_back(decoder.NextCode());
  return out;
}

// Ext(45), for Alt+X, is {0, 45}.
std::vector<int> Ext(int scan) {
  return {0, scan};
}

struct Case {
  const char* what;
  std::string bytes;
  std::vector<int> codes;
};

TEST(KeyDecoder, TerminalSequencesGivePcCodes) {
  // Some strings are split in two because a hex escape takes in every hex digit after it: "\x1b"
  // followed directly by 1 would be read as one number. Sequences that stand for no key must give
  // an empty list, not their bytes as typed characters.
  const Case cases[] = {
      {"letter", "a", {'a'}},
      {"Enter", "\r", {13}},
      {"Ctrl+J is Ctrl+Enter", "\n", {10}},
      {"Backspace sends DEL", "\x7f", {8}},
      {"Ctrl+Backspace sends ^H", "\x08", {127}},
      {"Ctrl+S and Ctrl+Q pass", "\x13\x11", {19, 17}},
      {"lone Esc", "\x1b", {27}},
      {"Alt+X", "\x1bx", Ext(45)},
      {"Alt+Shift+X", "\x1bX", Ext(45)},
      {"Alt+H", "\x1bh", Ext(35)},
      {"Alt+1",
       "\x1b"
       "1",
       Ext(120)},
      {"Alt+0",
       "\x1b"
       "0",
       Ext(129)},
      {"F1 xterm", "\x1bOP", Ext(59)},
      {"F4 xterm", "\x1bOS", Ext(62)},
      {"F1 Linux console", "\x1b[[A", Ext(59)},
      {"F5", "\x1b[15~", Ext(63)},
      {"F10", "\x1b[21~", Ext(68)},
      {"F11", "\x1b[23~", Ext(133)},
      {"F12", "\x1b[24~", Ext(134)},
      {"Ctrl+F1", "\x1b[1;5P", Ext(94)},
      {"Ctrl+F2", "\x1b[1;5Q", Ext(95)},
      {"Alt+F1", "\x1b[1;3P", Ext(104)},
      {"Ctrl+F9", "\x1b[20;5~", Ext(102)},
      {"Ctrl+F10", "\x1b[21;5~", Ext(103)},
      {"Alt+F9", "\x1b[20;3~", Ext(112)},
      {"Shift+F12", "\x1b[24;2~", Ext(136)},
      {"Up", "\x1b[A", Ext(72)},
      {"Up in keypad mode", "\x1bOA", Ext(72)},
      {"Left", "\x1b[D", Ext(75)},
      {"Home xterm", "\x1b[H", Ext(71)},
      {"Home tmux", "\x1b[1~", Ext(71)},
      {"End xterm", "\x1b[F", Ext(79)},
      {"End tmux", "\x1b[4~", Ext(79)},
      {"Ins", "\x1b[2~", Ext(82)},
      {"Del", "\x1b[3~", Ext(83)},
      {"PgUp", "\x1b[5~", Ext(73)},
      {"PgDn", "\x1b[6~", Ext(81)},
      {"Ctrl+PgUp", "\x1b[5;5~", Ext(132)},
      {"Ctrl+PgDn", "\x1b[6;5~", Ext(118)},
      {"Alt+PgUp", "\x1b[5;3~", Ext(153)},
      {"Alt+PgDn", "\x1b[6;3~", Ext(161)},
      {"Ctrl+Home", "\x1b[1;5H", Ext(119)},
      {"Ctrl+End", "\x1b[1;5F", Ext(117)},
      {"Ctrl+Ins", "\x1b[2;5~", Ext(146)},
      {"Shift+Tab", "\x1b[Z", Ext(15)},
      {"Ctrl+Enter with modifyOtherKeys", "\x1b[27;5;13~", {10}},
      {"Ctrl+Enter, kitty", "\x1b[13;5u", {10}},
      {"UTF-8 e acute in code page 437", "\xc3\xa9", {130}},
      {"a character with no code-page-437 glyph", "\xe2\x82\xac", {}},
      {"unknown sequence", "\x1b[99~", {}},
      {"two keys in one read", "\x1b[A\x1bx", {0, 72, 0, 45}},
      {"Esc twice", "\x1b\x1b", {27, 27}},
  };
  for (const auto& c : cases) EXPECT_EQ(Decode(c.bytes), c.codes) << c.what;
}

// Byte 6 is the prefix. After it a digit is an F key, with 0 for F10, and c, a or s adds Ctrl, Alt
// or Shift to the next key, which may itself be a whole escape sequence. A second prefix cancels
// the first, so the 1 after it is a plain character.
TEST(KeyDecoder, FallbackPrefixGivesKeysTerminalsCannotSend) {
  const Case cases[] = {
      {"F1",
       "\x06"
       "1",
       Ext(59)},
      {"F10",
       "\x06"
       "0",
       Ext(68)},
      {"F11", "\x06-", Ext(133)},
      {"F12", "\x06=", Ext(134)},
      {"Ctrl+F9",
       "\x06"
       "c9",
       Ext(102)},
      {"Alt+F10",
       "\x06"
       "a0",
       Ext(113)},
      {"Ctrl+PgDn",
       "\x06"
       "c\x1b[6~",
       Ext(118)},
      {"Ctrl+Enter",
       "\x06"
       "c\r",
       {10}},
      {"Ctrl+Backspace",
       "\x06"
       "c\x7f",
       {127}},
      {"Shift+Tab", "\x06s\t", Ext(15)},
      {"Ctrl with an F key",
       "\x06"
       "c\x1b[20~",
       Ext(102)},
      {"a plain key passes", "\x06x", {'x'}},
      {"Ctrl+F twice cancels",
       "\x06\x06"
       "1",
       {'1'}},
  };
  for (const auto& c : cases) EXPECT_EQ(Decode(c.bytes), c.codes) << c.what;
}

// F12 arrives a few bytes at a time, as a slow line may deliver it. No code may come out before
// the final ~, or the start of the sequence would be taken for an Esc key; then 0 and 134 come
// together.
TEST(KeyDecoder, EscapeWaitsForTheRestOfASequence) {
  KeyDecoder decoder;
  decoder.Feed(0x1b);
  EXPECT_FALSE(decoder.HasCode());
  EXPECT_TRUE(decoder.Incomplete());
  decoder.Feed('[');
  decoder.Feed('2');
  EXPECT_FALSE(decoder.HasCode());
  decoder.Feed('4');
  decoder.Feed('~');
  ASSERT_TRUE(decoder.HasCode());
  EXPECT_EQ(decoder.NextCode(), 0);
  EXPECT_EQ(decoder.NextCode(), 134);
}

// The mirror of the default: with erase 8 the two bytes keep their own values, while with 127 they
// change places.
TEST(KeyDecoder, TerminalWhoseBackspaceSendsCtrlHKeepsBackspace) {
  EXPECT_EQ(Decode("\x08", 8), std::vector<int>{8});
  EXPECT_EQ(Decode("\x7f", 8), std::vector<int>{127});
}

// The first member of PcKey is true when the number is a scan code, the one that follows a 0 in
// the tests above, and false for a plain code such as 23 for Ctrl+W. An unknown name gives an
// empty optional.
TEST(KeyNames, NameTheKeysOfTheScripts) {
  EXPECT_EQ(key::KeyByName("Alt+X"), (key::PcKey{true, 45}));
  EXPECT_EQ(key::KeyByName("Ctrl+F10"), (key::PcKey{true, 103}));
  EXPECT_EQ(key::KeyByName("Alt+F2"), (key::PcKey{true, 105}));
  EXPECT_EQ(key::KeyByName("F11"), (key::PcKey{true, 133}));
  EXPECT_EQ(key::KeyByName("Ctrl+W"), (key::PcKey{false, 23}));
  EXPECT_EQ(key::KeyByName("Ctrl+Backspace"), (key::PcKey{false, 127}));
  EXPECT_FALSE(key::KeyByName("Hyper+Q").has_value());
}

}  // namespace
}  // namespace olm
