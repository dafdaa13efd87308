/*
 * Drives LineEditor with scripted keys and compares the resulting text and cursor with expected
 * values. Most tests hand a rule set and a table of cases to Check, which turns each script into
 * keys through Keys and feeds them to a new editor, so cases share no state. The cursor counts
 * from 1, and a cursor one more than the text's length stands just after its end. The last test
 * calls Key directly, because it is about the returned LineKey.
 */
#include "screen/line_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "keyer/keyer_dialogs.h"

namespace olm {
namespace {

// "AB{Left}{Del}" as keys.
std::vector<key::PcKey> Keys(std::string_view script) {
  std::vector<key::PcKey> keys;
  for (std::size_t i = 0; i < script.size(); ++i) {
    if (script[i] != '{') {
      keys.push_back({false, static_cast<std::uint8_t>(script[i])});
      continue;
    }
    // A brace in a script always opens a key name, so a literal one cannot be typed in a case.
    std::size_t close = script.find('}', i);
    auto k = key::KeyByName(script.substr(i + 1, close - i - 1));
    EXPECT_TRUE(k.has_value()) << script;
    // An unknown name fails the expectation but does not end the test; the remaining keys are
    // still played.
    if (k) keys.push_back(*k);
    // The loop's own increment then steps past the closing brace.
    i = close;
  }
  return keys;
}

struct Case {
  const char* what;
  std::string text;
  std::size_t cursor;
  const char* keys;
  std::string wantText;
  std::size_t wantCursor;
};

void Check(const LineRules& rules, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    // The text goes in as given, so a case can start with one longer than the capacity or not yet
    // padded.
    LineEditor e{rules, c.text, c.cursor};
    for (key::PcKey k : Keys(c.keys)) e.Key(k);
    EXPECT_EQ(e.text, c.wantText) << c.what;
    EXPECT_EQ(e.cursor, c.wantCursor) << c.what;
  }
}

// Takes capitals only, yet the cases below type "x" and "a": with upperCase set, a letter is
// raised before it is judged.
bool Letter(unsigned char c, std::size_t) {
  return c >= 'A' && c <= 'Z';
}

// X typed at 3 in the full ABCDEFGHIJKL moves C to K along and loses L; at cursor 13, past
// lastTyped, a character is refused instead.
TEST(LineEditor, InsertingIntoAFullTextDropsItsLastCharacter) {
  // The entry line's call field.
  Check({.capacity = 12, .lastTyped = 12},
        {
            {"a 13th character is refused", "", 1, "ABCDEFGHIJKLM", "ABCDEFGHIJKL", 13},
            {"inserting into a full call", "ABCDEFGHIJKL", 3, "X", "ABXCDEFGHIJK", 4},
            {"Backspace deletes before the cursor", "ABC", 4, "{Left}{Left}{Backspace}", "BC", 1},
            {"Backspace at the start", "ABC", 1, "{Backspace}", "ABC", 1},
            {"Del deletes at the cursor", "ABC", 1, "{Right}{Del}", "AC", 2},
            {"Del after the end", "ABC", 4, "{Del}", "ABC", 4},
            {"Right stops one past the end", "AB", 1, "{Right}{Right}{Right}X", "ABX", 4},
            {"Home and End", "ABC", 2, "{Home}X{End}Y", "XABCY", 6},
            {"Esc empties the field", "ABC", 2, "{Esc}", "", 1},
        });
}

// With x typed at 4, D and E move to places 5 and 6 and F drops out, so text can be pushed beyond
// lastTyped though not typed there.
TEST(LineEditor, TypingStopsAtItsLastPositionWhileTheTextMayBeLonger) {
  // The set-up header lines: a restored text beyond where typing stops.
  Check({.capacity = 6, .lastTyped = 4, .accepts = Letter, .upperCase = true},
        {
            {"refused after the last typed position", "ABCDEF", 5, "X", "ABCDEF", 5},
            {"typed at the last position, upper-cased", "ABCDEF", 4, "x", "ABCXDE", 5},
            {"characters it does not accept", "", 1, "a1-b", "AB", 3},
        });
}

// The restored "001" is not cut to the capacity of 2: A is refused and Backspace from 4 removes
// only the 1.
TEST(LineEditor, AFullFieldCanRefuseTypingInsteadOfDropping) {
  // The province and the converter's file name.
  Check({.capacity = 2, .accepts = Letter, .upperCase = true, .typing = Typing::kInsertWhileRoom},
        {
            {"a third letter", "AB", 3, "C", "AB", 3},
            {"inserted before", "A", 2, "{Home}b", "BA", 2},
            {"a restored text longer than the field", "001", 4, "A{Backspace}", "00", 3},
        });
}

// Typing 7500 over "40 " gives "740", "754", then "750" twice: at the third place a digit replaces
// what is there and the cursor stays.
TEST(LineEditor, ThePttDelayFieldInsertsIntoThreePaddedPlaces) {
  Check(kPttDelayRules, {
                            {"a digit pushes the last out", "40 ", 1, "5", "540", 2},
                            {"typed into an emptied field", "40 ", 1, "{Del}{Del}5", "5  ", 2},
                            {"the cursor stays at the last place", "40 ", 1, "7500", "750", 3},
                            {"a blank only at the last place", "123", 1, " {End} ", "12 ", 3},
                            {"Right goes one past, where digits do nothing", "40 ", 1,
                             "{Right}{Right}{Right}{Right}9", "40 ", 4},
                            {"no Backspace from past the field", "40 ", 4, "{Backspace}", "40 ", 4},
                            {"Backspace pads again", "540", 3, "{Backspace}", "50 ", 2},
                            {"Esc is the dialog's", "40 ", 2, "{Esc}", "40 ", 2},
                        });
}

// After two Dels the text is empty while Right still moves to 2; the 5 is appended as the first
// character, leaving no gap.
TEST(LineEditor, TheSpeedFieldOverwritesTwoPlaces) {
  Check(kSpeedRules, {
                         {"two digits over the label", "22", 1, "35", "35", 2},
                         {"one digit over a short label", "8", 1, "5", "5", 2},
                         {"Backspace deletes nothing", "22", 2, "{Backspace}", "22", 1},
                         {"appended after an emptied field", "22", 1, "{Del}{Del}{Right}5", "5", 2},
                     });
}

// Typing replaces one place at a time, so "mi" over "001 " leaves the serial's last digit
// standing: "MI1 ".
TEST(LineEditor, TheSentExchangeOverwritesFourPaddedPlaces) {
  Check(kSentExchangeRules, {
                                {"a province over a serial", "001 ", 1, "mi", "MI1 ", 3},
                                {"no letter at the third place", "MI  ", 3, "X", "MI  ", 3},
                                {"End goes to the first blank", "MI  ", 1, "{End}", "MI  ", 3},
                                {"End of a full field", "1234", 1, "{End}5", "1234", 5},
                                {"Backspace pads again", "12  ", 3, "{Backspace}", "1   ", 2},
                            });
}

bool ClockDigit(unsigned char c, std::size_t position) {
  return c >= '0' && c <= '9' && position != 3;
}
// Works with ClockDigit, which refuses place 3: after the digit at 2 the cursor must jump to 4, or
// the third digit would be refused.
bool ClockColon(std::size_t position) {
  return position == 3;
}

// Padding fills with blanks only and does not supply the colon, so a 5 typed at 4 into an empty
// text gives "   5 ".
TEST(LineEditor, FixedCharactersAreSkippedWhenTyping) {
  // An hh:mm field in the manner of the contest date, whose dashes stay.
  Check({.capacity = 5,
         .accepts = ClockDigit,
         .typing = Typing::kOverwrite,
         .fixedAt = ClockColon,
         .backspace = BackspaceKey::kMovesLeft,
         .pad = ' ',
         .delKey = false},
        {
            {"four digits around the colon", "  :  ", 1, "1234", "12:34", 6},
            {"a padded text is typed over", "", 4, "5", "   5 ", 5},
            {"the colon is not typed over", "12:34", 3, "9", "12:34", 3},
            {"no Del", "12:34", 1, "{Del}", "12:34", 1},
        });
}

// The steps build on each other: C fills the field, Left returns to it and Del removes it, so the
// text is "AB" again, and the keys reported as kNotEditing must leave it so.
TEST(LineEditor, TellsTheFieldWhatAKeyDid) {
  LineEditor e{{.capacity = 3, .accepts = Letter}, "AB", 3};
  EXPECT_EQ(e.Key({false, 'C'}), LineKey::kEdited);
  EXPECT_EQ(e.Key({false, '1'}), LineKey::kRefused);
  EXPECT_EQ(e.Key({true, key::kLeft}), LineKey::kMoved);
  EXPECT_EQ(e.Key({true, key::kDel}), LineKey::kEdited);
  EXPECT_EQ(e.Key({false, key::kEnter}), LineKey::kNotEditing);
  EXPECT_EQ(e.Key({false, key::kTab}), LineKey::kNotEditing);
  EXPECT_EQ(e.Key({true, key::kAltX}), LineKey::kNotEditing);
  EXPECT_EQ(e.Key({true, key::kUp}), LineKey::kNotEditing);
  EXPECT_EQ(e.text, "AB");

  // With EscKey::kEnds, Esc is left to the caller and the text stays, unlike the call field above,
  // where Esc empties it.
  LineEditor note{{.capacity = 3, .esc = EscKey::kEnds}, "AB", 3};
  EXPECT_EQ(note.Key({false, key::kEsc}), LineKey::kNotEditing);
  EXPECT_EQ(note.text, "AB");
}

}  // namespace
}  // namespace olm
