/*
 * Runs the Cabrillo to ADIF converter on scripted keys and checks what it leaves on the screen and
 * in its folder. Each case follows one order: a fresh `Converter` gets its files, `Start` types
 * the keys and runs the program, and then the cells, cursor, clock and files are read. The outcome
 * tells how the run stopped: `kScriptUsedUp` means the keys ran out while the program still waited
 * for one, so the screen is what an operator would be looking at, and `kProgramEnded` means it
 * ended by itself. The cases follow a run in order: name field, search for the log, overwrite
 * question, result.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "tests/support/adif_reader.h"
#include "tests/support/converter_run.h"
#include "tests/support/scenario.h"

namespace olm {
namespace {

using test::Outcome;
using test::Scenario;

// Holds exactly one complete contact, which is why the tests expect one ADIF record and "QSOs
// converted: 1" from it. Another QSO line here would break those counts.
constexpr const char* kLog =
    "START-OF-LOG: 2.0\r\n"
    "CONTEST: OLM INTERNATIONAL DX CONTEST\r\n"
    "QSO: 14000 CW 2004-05-01 1234 IK2ABC        599 001   DL1ABC        599 015    1  DL     \r\n"
    "END-OF-LOG:\r\n";

// Screen positions are given as column, then row, then width for `Text`. Files must be written
// before `Start`, which runs the program to its stop before it returns.
struct Converter : Scenario {
  Outcome Start(std::string_view keys) {
    Keys(keys);
    return test::RunConverterOn(*this);
  }
  // Reads one column more than the twelve characters the field accepts, so that a leftover behind
  // a full name would show.
  std::string NameField() const { return Text(18, 4, 13); }
  // The row of the picker's highlighted name.
  int HighlightedRow() const {
    // These are the eight rows the picker can fill. Column 38 is the first letter of a name, after
    // the blank in column 37. The result is 0 when no row is highlighted.
    for (int row = 4; row <= 11; ++row)
      if (Background(38, row) == 1) return row;
    return 0;
  }
};

// Fills with blanks so that a comparison also proves nothing older is left behind the text. A text
// longer than the width is cut to it.
std::string Padded(std::string_view text, std::size_t width) {
  std::string out(text);
  out.resize(width, ' ');
  return out;
}

TEST(AdifconvStart, ShowsTheFramedNameField) {
  Converter s;
  EXPECT_EQ(s.Start("").kind, Outcome::kScriptUsedUp);
  EXPECT_EQ(s.Text(11, 2, 18), " CABRILLO to ADIF ");
  EXPECT_EQ(s.Text(21, 10, 13), "VELTOR * 2004");
  // The cast is needed where char is signed: 201 would otherwise compare as -55, and 217 below as
  // -39.
  EXPECT_EQ(static_cast<unsigned char>(s.crt.At(5, 2).ch), 201);
  EXPECT_EQ(static_cast<unsigned char>(s.crt.At(35, 10).ch), 217);
  EXPECT_EQ(s.Foreground(5, 2), 7);
  EXPECT_EQ(s.Text(8, 4, 10), "FileName: ");
  EXPECT_EQ(s.Background(7, 3), 1);
  EXPECT_EQ(s.Background(33, 9), 1);
  EXPECT_EQ(s.Foreground(8, 4), 15);
  EXPECT_EQ(s.Background(6, 3), 0);
  EXPECT_EQ(s.crt.CursorColumn(), 18);
  EXPECT_EQ(s.crt.CursorRow(), 4);
}

TEST(AdifconvStart, TheNameFieldTakesNameCharactersInUpperCase) {
  struct Case {
    const char* keys;
    const char* field;
    // Column 18 plus the characters before the cursor. In "IK2ABC{Left}{Left}x" the cursor goes
    // from 24 back to 22, and x, inserted before B, moves it to 23.
    int cursorColumn;
  } cases[] = {
      {"ik2abc/p.log", "IK2ABC/P.LOG", 30},
      {"IK2ABC{Backspace}", "IK2AB", 23},
      {"IK2ABC{Home}{Del}", "K2ABC", 18},
      {"IK2ABC{Left}{Left}x", "IK2AXBC", 23},
      {"IK2ABC{Home}{Right}{End}{Right}{Right}Q", "IK2ABCQ", 25},
      {"ABC{Esc}D", "D", 19},
      {"ABCDEFGHIJKLMN", "ABCDEFGHIJKL", 30},
      {"IK2 ABC*?-_", "IK2ABC", 24},
      {"{Enter}{Tab}{F1}{Up}A", "A", 19},
  };
  for (const auto& c : cases) {
    Converter s;
    EXPECT_EQ(s.Start(c.keys).kind, Outcome::kScriptUsedUp) << c.keys;
    EXPECT_EQ(s.NameField(), Padded(c.field, 13)) << c.keys;
    EXPECT_EQ(s.crt.CursorColumn(), c.cursorColumn) << c.keys;
  }
}

TEST(AdifconvStart, AltXEndsAtOnceWithTheScreenCleared) {
  Converter s;
  Outcome end = s.Start("IK2{Alt+X}");
  EXPECT_EQ(end.kind, Outcome::kProgramEnded);
  EXPECT_EQ(end.exitCode, 0);
  EXPECT_EQ(s.Row(4), std::string(80, ' '));
  EXPECT_EQ(s.Background(8, 4), 0);
}

// The search ignores case, takes a typed slash as a hyphen and uses at most eight characters
// before the extension, so IK2ABCDEFG finds IK2ABCDE.log. The output takes that base in upper case
// with ".adi", though the screen shows ".ADI".
TEST(AdifconvFindLog, OneMatchIsTakenWithoutAPicker) {
  struct Case {
    const char* file;
    const char* keys;
    const char* output;
  } cases[] = {
      {"IK2ABC.log", "ik2abc{Enter}", "IK2ABC.adi"},
      {"IK2ABC-P.log", "IK2ABC/P{Enter}", "IK2ABC-P.adi"},
      {"ik2abc.log", "IK2ABC.LOG{Enter}", "IK2ABC.adi"},
      {"IK2ABC-P.LOG", "IK2ABC/P.LOG{Enter}", "IK2ABC-P.adi"},
      {"IK2ABCDE.log", "IK2ABCDEFG{Enter}", "IK2ABCDE.adi"},
      // A longer name than the screen shows is still the file that is read.
      {"IK2ABC.cabrillo", "IK2ABC{Enter}", "IK2ABC.adi"},
  };
  for (const auto& c : cases) {
    Converter s;
    s.WriteFile(c.file, kLog);
    EXPECT_EQ(s.Start(c.keys).kind, Outcome::kScriptUsedUp) << c.keys;  // at the result
    // The field now shows the name as it is in the folder, not as typed, cut to twelve characters:
    // IK2ABC.cabrillo appears as "IK2ABC.cabri".
    EXPECT_EQ(s.NameField(), Padded(std::string(c.file).substr(0, 12), 13)) << c.keys;
    // An open picker would also stop with the script used up. Its arrows stand in these columns,
    // so blanks here tell the two apart.
    EXPECT_EQ(s.Text(41, 3, 4), "    ") << c.keys;
    EXPECT_EQ(test::ReadAdif(s.ReadFile(c.output)).records.size(), 1u) << c.keys;
    std::string base = std::string(c.output).substr(0, std::string(c.output).find('.'));
    EXPECT_EQ(s.Text(8, 6, 27), Padded("Output file: '" + base + ".ADI'", 27)) << c.keys;
    EXPECT_EQ(s.Text(8, 7, 26), Padded("QSOs converted: 1", 26)) << c.keys;
    EXPECT_EQ(s.Text(8, 8, 26), Padded("QSO lines skipped: 0", 26)) << c.keys;
  }
}

// The order is by character code, with capitals before small letters: NOT, bak, log, whatever
// order the files were written in.
TEST(AdifconvFindLog, SeveralMatchesAreOfferedSortedInAPicker) {
  Converter s;
  s.WriteFile("IK2ABC.log", kLog);
  s.WriteFile("IK2ABC.bak", "nothing");
  s.WriteFile("IK2ABC.NOT", "nothing");
  s.WriteFile("IK2ABC.ADI", "an earlier output");
  std::filesystem::create_directory(s.Folder() + "/IK2ABC.DIR");
  EXPECT_EQ(s.Start("IK2ABC{Enter}").kind, Outcome::kScriptUsedUp);
  EXPECT_EQ(s.Text(41, 3, 3), "\x18 \x19");
  EXPECT_EQ(s.Foreground(41, 3), 15);
  EXPECT_EQ(s.Text(37, 4, 14), " IK2ABC.NOT   ");
  EXPECT_EQ(s.Text(37, 5, 14), " IK2ABC.bak   ");
  EXPECT_EQ(s.Text(37, 6, 14), " IK2ABC.log   ");
  // Neither the directory nor the earlier output is offered.
  EXPECT_EQ(s.Text(37, 7, 14), std::string(14, ' '));
  EXPECT_EQ(s.Background(37, 4), 1);
  // The blank in column 37 and the ten letters of IK2ABC.NOT in columns 38 to 47 are highlighted,
  // so column 48 is the first one outside.
  EXPECT_EQ(s.Background(47, 4), 1);  // to the end of the name
  EXPECT_EQ(s.Background(48, 4), 0);
  EXPECT_EQ(s.Foreground(38, 4), 15);
  EXPECT_EQ(s.Foreground(38, 5), 7);
  EXPECT_EQ(s.Background(38, 5), 0);

  Converter pick;
  pick.WriteFile("IK2ABC.log", kLog);
  pick.WriteFile("IK2ABC.bak", "nothing");
  pick.WriteFile("IK2ABC.NOT", "nothing");
  // Up from the first row wraps to the last, IK2ABC.log. The other two files hold no contact, so
  // the one record below proves which file was read.
  EXPECT_EQ(pick.Start("IK2ABC{Enter}{Up}{Enter}").kind, Outcome::kScriptUsedUp);
  EXPECT_EQ(pick.NameField(), "IK2ABC.log   ");
  for (int row = 3; row <= 12; ++row) EXPECT_EQ(pick.Text(37, row, 14), std::string(14, ' '));
  EXPECT_EQ(test::ReadAdif(pick.ReadFile("IK2ABC.adi")).records.size(), 1u);
}

TEST(AdifconvFindLog, PickerKeysMoveAndWrapAround) {
  struct Case {
    const char* keys;
    int row;
  } cases[] = {
      {"", 4},          {"{Down}", 5},      {"{Up}", 11},        {"{End}{Down}", 4},
      {"{PgDn}", 11},   {"{End}{Home}", 4}, {"{Down}{PgUp}", 4}, {"{Down}{Down}{Up}", 5},
      {"xyz{Left}", 4},
  };
  for (const auto& c : cases) {
    Converter s;
    // The names sort in the order of their numbers, so OK1AB.1 is on row 4, OK1AB.8 on row 11, and
    // OK1AB.9 is the one left out.
    for (int n = 1; n <= 9; ++n) s.WriteFile("OK1AB." + std::to_string(n), "nothing");
    EXPECT_EQ(s.Start(std::string("OK1AB{Enter}") + c.keys).kind, Outcome::kScriptUsedUp);
    EXPECT_EQ(s.HighlightedRow(), c.row) << c.keys;
    // Nine files match: the first eight are offered.
    EXPECT_EQ(s.Text(37, 11, 8), " OK1AB.8") << c.keys;
    EXPECT_EQ(s.Text(37, 12, 8), std::string(8, ' ')) << c.keys;
  }
  Converter chosen;
  for (int n = 1; n <= 9; ++n) chosen.WriteFile("OK1AB." + std::to_string(n), kLog);
  chosen.Start("OK1AB{Enter}{Down}{Down}{Ctrl+Enter}");
  EXPECT_EQ(chosen.NameField(), "OK1AB.3      ");
  // All nine files hold the same log, so a record count could not tell which was read; the source
  // name written into the output does.
  EXPECT_NE(chosen.ReadFile("OK1AB.adi").find("Sourse :\"OK1AB.3\""), std::string::npos);

  Converter quit;
  quit.WriteFile("OK1AB.1", kLog);
  quit.WriteFile("OK1AB.2", kLog);
  Outcome end = quit.Start("OK1AB{Enter}{Alt+X}");
  EXPECT_EQ(end.kind, Outcome::kProgramEnded);
  EXPECT_EQ(quit.Row(4), std::string(80, ' '));
  EXPECT_FALSE(quit.FileExists("OK1AB.adi"));
}

TEST(AdifconvFindLog, ALogThatIsNotThereEndsTheRunAfterASecond) {
  struct Case {
    const char* keys;
    const char* message;
  } cases[] = {
      {"NOSUCH{Enter}", "NOSUCH log is not found"},
      {"NOSUCH.LOG{Enter}", "NOSUCH log is not found"},
      {"IK2ABC.LOG{Enter}", "IK2ABC log is not found"},  // a directory is no log
      {"IK2ABCDEFGH{Enter}", "IK2ABCDE log is not found"},
      {".LOG{Enter}", " log is not found"},
  };
  for (const auto& c : cases) {
    Converter s;
    // The directory is made for every case, so the single folder entry counted at the end means
    // that no output was created.
    std::filesystem::create_directory(s.Folder() + "/IK2ABC.LOG");
    Outcome end = s.Start(c.keys);
    EXPECT_EQ(end.kind, Outcome::kProgramEnded) << c.keys;
    EXPECT_EQ(end.exitCode, 0);
    EXPECT_EQ(s.Text(8, 6, 26), Padded(c.message, 26)) << c.keys;
    EXPECT_EQ(s.Background(8, 6), 1);
    EXPECT_EQ(s.Foreground(8, 6), 15);
    // The scenario's clock stands at 1000 ms at the end: the message was up for one second,
    // without any key.
    EXPECT_EQ(s.time.MonotonicMs(), 1000);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(s.Folder()), {}), 1);
  }
}

TEST(AdifconvOverwrite, AnExistingOutputIsReplacedOnlyAfterYes) {
  Converter ask;
  ask.WriteFile("IK2ABC.log", kLog);
  ask.WriteFile("ik2abc.adi", "earlier\r\n");
  // None of these three keys answers the question, so the box is still up. The existing file is
  // found although its name is in small letters.
  EXPECT_EQ(ask.Start("IK2ABC{Enter}x{Esc}{F1}").kind, Outcome::kScriptUsedUp);
  EXPECT_EQ(ask.Text(10, 6, 21), "  File 'IK2ABC.ADI'  ");
  EXPECT_EQ(ask.Text(10, 7, 21), "  is already exist.  ");
  EXPECT_EQ(ask.Text(10, 8, 21), "  OverWrite (Y/N)?   ");
  EXPECT_EQ(ask.Background(10, 6), 4);
  EXPECT_EQ(ask.Background(30, 8), 4);
  EXPECT_EQ(ask.Foreground(12, 6), 15);
  EXPECT_EQ(ask.crt.CursorColumn(), 27);
  EXPECT_EQ(ask.crt.CursorRow(), 8);

  for (const char* no : {"n", "N", "{Alt+X}"}) {
    Converter s;
    s.WriteFile("IK2ABC.log", kLog);
    s.WriteFile("ik2abc.adi", "earlier\r\n");
    Outcome end = s.Start(std::string("IK2ABC{Enter}") + no);
    EXPECT_EQ(end.kind, Outcome::kProgramEnded) << no;
    EXPECT_EQ(s.ReadFile("ik2abc.adi"), "earlier\r\n") << no;
    EXPECT_EQ(s.Row(7), std::string(80, ' ')) << no;
  }
  for (const char* yes : {"y", "Y", "{Enter}"}) {
    Converter s;
    s.WriteFile("IK2ABC.log", kLog);
    s.WriteFile("ik2abc.adi", "earlier\r\n");
    EXPECT_EQ(s.Start(std::string("IK2ABC{Enter}") + yes).kind, Outcome::kScriptUsedUp) << yes;
    EXPECT_EQ(test::ReadAdif(s.ReadFile("ik2abc.adi")).records.size(), 1u) << yes;
    // The new contents go into the file under its existing spelling; no second IK2ABC.adi appears
    // beside it.
    EXPECT_EQ(s.FolderNames(), (std::vector<std::string>{"IK2ABC.log", "ik2abc.adi"})) << yes;
    // This cell had background 4 in the question box, so 1 shows that the result has taken its
    // place.
    EXPECT_EQ(s.Background(10, 8), 1) << yes;
  }
}

// The ADIF file the run would write is never read as the log, by any name:
// it stays as it was.
TEST(AdifconvOverwrite, TheOutputIsNeverTakenForTheLog) {
  struct Case {
    const char* keys;
    const char* said;  // on row 6
    bool waits;        // for a key, before the end
  } cases[] = {
      {"IK2ABC.ADI{Enter}", " 'ik2abc.adi' is", true},
      {"IK2ABC.LOG{Enter}", " 'IK2ABC.LOG' is", true},      // a link to it
      {"IK2ABC{Enter}", "IK2ABC log is not found", false},  // by its only other names
  };
  for (const auto& c : cases) {
    // With no further key the run stops at the message, if it waits there; the blank is the key
    // that dismisses it.
    for (const char* key : {"", " "}) {
      Converter s;
      s.WriteFile("ik2abc.adi", kLog);  // a log misnamed, or an earlier output
      // The link's target is relative, so it resolves inside the scenario's folder.
      std::filesystem::create_symlink("ik2abc.adi", s.Folder() + "/IK2ABC.LOG");
      Outcome end = s.Start(std::string(c.keys) + key);
      bool waiting = c.waits && *key == '\0';
      EXPECT_EQ(end.kind, waiting ? Outcome::kScriptUsedUp : Outcome::kProgramEnded) << c.keys;
      EXPECT_EQ(end.exitCode, 0);
      // After the dismissing key the message is no longer looked for. The not-found text can be
      // checked in both rounds, because it stays on the screen when the run ends.
      if (waiting || !c.waits) {
        EXPECT_EQ(s.Text(8, 6, static_cast<int>(std::strlen(c.said))), c.said) << c.keys;
      }
      if (waiting) {
        EXPECT_EQ(s.Text(8, 7, 24), " the output file itself:") << c.keys;
        EXPECT_EQ(s.Text(8, 8, 22), " nothing is converted.") << c.keys;
        EXPECT_EQ(s.Background(8, 7), 4) << c.keys;
      }
      EXPECT_EQ(s.ReadFile("ik2abc.adi"), kLog) << c.keys;
      EXPECT_EQ(s.FolderNames(), (std::vector<std::string>{"IK2ABC.LOG", "ik2abc.adi"})) << c.keys;
    }
  }
}

TEST(AdifconvResult, TheSummaryStaysUntilAKey) {
  Converter wait;
  wait.WriteFile("IK2ABC.log", kLog);
  // Five seconds pass and the summary is still there, unlike the not-found message, which ends the
  // run after one.
  EXPECT_EQ(wait.Start("IK2ABC{Enter}{Wait 5000}").kind, Outcome::kScriptUsedUp);
  EXPECT_EQ(wait.Text(8, 6, 25), "Output file: 'IK2ABC.ADI'");

  Converter key;
  key.WriteFile("IK2ABC.log", kLog);
  Outcome end = key.Start("IK2ABC{Enter}{Wait 5000}x");
  EXPECT_EQ(end.kind, Outcome::kProgramEnded);
  EXPECT_EQ(end.exitCode, 0);
  EXPECT_EQ(key.Row(6), std::string(80, ' '));
}

TEST(AdifconvResult, TheResultBoxIsAsWideAsTheNameAndCountsTheSkippedLines) {
  Converter s;
  std::string log(kLog);
  // Both added lines lack fields and are counted as skipped. The second shows that a tag in small
  // letters still counts as a QSO line.
  log.insert(log.find("END-OF-LOG"), "QSO: 14000 CW 2004-05-01 1234 IK2ABC 599 001\r\nqso: x\r\n");
  s.WriteFile("DL1ABC-P.log", log);
  EXPECT_EQ(s.Start("DL1ABC/P{Enter}").kind, Outcome::kScriptUsedUp);
  EXPECT_EQ(s.Text(8, 6, 27), "Output file: 'DL1ABC-P.ADI'");
  EXPECT_EQ(s.Text(8, 7, 27), Padded("QSOs converted: 1", 27));
  EXPECT_EQ(s.Text(8, 8, 27), Padded("QSO lines skipped: 2", 27));
  // The first line is 14 characters, the 12 of DL1ABC-P.ADI and a closing quote: 27, so the box
  // covers columns 8 to 34 and column 35 is outside.
  for (int row = 6; row <= 8; ++row) {
    EXPECT_EQ(s.Background(34, row), 1) << row;
    EXPECT_EQ(s.Foreground(8, row), 15) << row;
  }
  EXPECT_EQ(s.Background(35, 7), 0);
  EXPECT_EQ(s.Text(8, 9, 27), std::string(27, ' '));
}

TEST(AdifconvResult, ALogWithoutContactsIsReportedUntilAKey) {
  Converter s;
  s.WriteFile("IK2ABC.log", "START-OF-LOG: 2.0\r\nEND-OF-LOG:\r\n");
  EXPECT_EQ(s.Start("IK2ABC{Enter}").kind, Outcome::kScriptUsedUp);
  EXPECT_EQ(s.Text(8, 6, 24), " Not \"Cabrillo\" format  ");
  EXPECT_EQ(s.Text(8, 7, 24), " or no QSO in the log!  ");
  EXPECT_EQ(s.Background(8, 6), 4);
  EXPECT_EQ(s.Background(31, 8), 4);
  EXPECT_EQ(s.Foreground(9, 6), 15);
  // The output file is created even though no contact was found to put in it.
  EXPECT_TRUE(s.FileExists("IK2ABC.adi"));

  Converter skipped;
  skipped.WriteFile("IK2ABC.log", "QSO: 14000 CW 2004-05-01 1234 IK2ABC 599 001\r\n");
  EXPECT_EQ(skipped.Start("IK2ABC{Enter}").kind, Outcome::kScriptUsedUp);
  // The third row of the box names the skipped lines, which tells a log with unusable contacts
  // from one without any.
  EXPECT_EQ(skipped.Text(8, 8, 24), " QSO lines skipped: 1   ");
  EXPECT_EQ(skipped.Background(31, 8), 4);

  Converter key;
  key.WriteFile("IK2ABC.log", "nothing\n");
  EXPECT_EQ(key.Start("IK2ABC{Enter}{F1}").kind, Outcome::kProgramEnded);
  EXPECT_EQ(key.Row(6), std::string(80, ' '));
}

}  // namespace
}  // namespace olm
