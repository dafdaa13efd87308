/*
 * Runs DiskFiles against real temporary folders: names matched in any case, line ends, buffered
 * writing, links, and writes that fail. Readers come from OpenRead and OpenReference, writers from
 * Create, Append and Replace, and a null pointer means that the file could not be opened. The
 * OrFail functions turn that into a FatalIoError with the reason. A writer's work counts once
 * Close returns; the tests drop writers or make Close throw to see that the earlier contents stay.
 */
#include "platform/linux/disk_files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/program_end.h"
#include "tests/support/scenario.h"

namespace olm {
namespace {

// Each test gets its own folder and a DiskFiles on it without a data directory. The Scenario is
// declared first because the DiskFiles is built from its path.
class DiskFilesTest : public ::testing::Test {
 protected:
  test::Scenario folder;  // only for its temporary folder
  DiskFiles files{folder.Folder(), ""};

  // The target is stored as given, so a relative one is resolved from the folder that holds the
  // link.
  void MakeLink(const std::string& name, const std::string& target) {
    ASSERT_EQ(symlink(target.c_str(), (folder.Folder() + "/" + name).c_str()), 0) << name;
  }

  // Every name in a folder, hidden ones too, sorted.
  static std::vector<std::string> Names(const std::string& directory) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
      names.push_back(entry.path().filename().string());
    // A directory is listed in no particular order, so the names are sorted before they are
    // compared.
    std::sort(names.begin(), names.end());
    return names;
  }

  static std::string Read(const std::string& path) {
    // Binary mode keeps CR and LF as they are on disk. Taking a full path lets it reach files
    // outside the test's own folder.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // What the FatalIoError the step throws says.
  template <typename Step>
  static std::string FailureOf(Step step) {
    try {
      step();
    } catch (const FatalIoError& error) {
      return error.what();
    }
    // Returned as text, so that a step which doesn't throw fails the comparison with the expected
    // message.
    return "no error";
  }

  std::vector<std::string> Lines(std::string_view name) {
    std::vector<std::string> lines;
    auto reader = files.OpenRead(name);
    EXPECT_NE(reader, nullptr);
    // A helper that returns a value can't use ASSERT, so it notes the failure above and leaves
    // before using the null reader.
    if (!reader) return lines;
    std::string line;
    while (reader->ReadLine(line)) lines.push_back(line);
    return lines;
  }
};

TEST_F(DiskFilesTest, NamesMatchWhateverTheirCase) {
  folder.WriteFile("ik2abc.log", "QSO\r\n");
  auto writer = files.Append("IK2ABC.LOG", LinkUse::kRefuse);
  ASSERT_NE(writer, nullptr);
  writer->WriteLine("more");
  writer->Close();
  EXPECT_EQ(folder.ReadFile("ik2abc.log"), "QSO\r\nmore\r\n");
  // On a file system that tells case apart, opening the name as given would miss the file that is
  // there or make a second one beside it.
  EXPECT_FALSE(std::filesystem::exists(folder.Folder() + "/IK2ABC.LOG"));  // no second file
  EXPECT_TRUE(files.Exists("Ik2Abc.Log"));
}

TEST_F(DiskFilesTest, LinesAreWrittenWithCrLfAndReadWithEitherEnd) {
  auto writer = files.Create("a.txt");
  writer->WriteLine("one");
  writer->WriteLine("");
  writer->Close();
  EXPECT_EQ(folder.ReadFile("a.txt"), "one\r\n\r\n");
  // LF followed by CR is no pair: LF ends "unix" and the lone CR then ends an empty line. CR LF
  // ends one line, and text after the last end still counts as a line.
  folder.WriteFile("b.txt", "dos\r\nunix\n\rold mac\rlast without end");
  EXPECT_EQ(Lines("b.txt"),
            (std::vector<std::string>{"dos", "unix", "", "old mac", "last without end"}));
}

TEST_F(DiskFilesTest, AReaderTellsALastLineWithoutItsEnd) {
  struct Case {
    const char* text;
    bool lastEnded;
  } cases[] = {{"a\r\nb", false}, {"a\r\nb\r\n", true}, {"a\rb\r", true}, {"a\nb\n", true}};
  for (const auto& c : cases) {
    folder.WriteFile("end.txt", c.text);
    auto reader = files.OpenRead("end.txt");
    std::string line;
    std::vector<std::string> lines;
    bool ended = false;
    while (reader->ReadLine(line)) {
      lines.push_back(line);
      // Asked after each successful read, so when the loop stops it tells about the last line.
      // "a\r\nb" gives false, because the file stops right after b.
      ended = reader->LineEnded();
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b"})) << c.text;
    EXPECT_EQ(ended, c.lastEnded) << c.text;
  }
}

TEST_F(DiskFilesTest, LongLinesAndBinaryBytesReadWhole) {
  std::string longLine(100000, 'x');
  // A NUL must not end the line early, nor may a byte above 127 be changed. With 100000 characters
  // the line is also longer than one read buffer.
  longLine[5] = '\0';
  longLine[6] = '\xff';
  folder.WriteFile("long.txt", longLine + "\n");
  auto lines = Lines("long.txt");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], longLine);
}

TEST_F(DiskFilesTest, ALineCutToItsFirstCharactersSkipsTheRest) {
  // Lines longer than the 64 KiB read buffer too, with CR LF split across it.
  std::string huge(200000, 'h');
  folder.WriteFile("cut.txt", "abcdef\r\nabcd\r\nabc\r\r\n" + huge + "\r\nx\r\n" +
                                  std::string(65535, 'y') + "\r\nlast");
  auto reader = files.OpenRead("cut.txt");
  std::string line;
  std::vector<std::string> lines;
  while (reader->ReadLine(line, 4)) lines.push_back(line);
  // With a limit of 4, "abcdef" gives "abcd" and the next read starts after its line end, not at
  // "ef". In "abc\r\r\n" the first CR ends "abc" and the CR LF after it ends an empty line.
  EXPECT_EQ(lines,
            (std::vector<std::string>{"abcd", "abcd", "abc", "", "hhhh", "x", "yyyy", "last"}));
}

TEST_F(DiskFilesTest, WritesOfAnySizeArriveWholeAndInOrder) {
  // Pieces of uneven length across several of the writer's 1 MiB blocks,
  // each one distinct, for a plain file and a replacement alike.
  std::string expected;
  // Each piece is its number followed by up to 996 letters, so a lost, doubled or swapped block
  // shows up. 3.5 million bytes fill three blocks of 1 MiB and part of a fourth.
  for (int n = 0; expected.size() < 3500000; ++n)
    expected += std::to_string(n) + std::string(static_cast<std::size_t>(n % 997), 'a' + n % 26);
  for (bool replace : {false, true}) {
    auto writer =
        replace ? files.Replace("pieces.txt", LinkUse::kRefuse) : files.Create("pieces.txt");
    ASSERT_NE(writer, nullptr);
    std::string_view rest = expected;
    // Sizes run 1, 7, 49, 343, 2401, 411 and so on, out of step with the blocks. 4099 is prime, so
    // n never becomes 0 and each pass takes something off the rest.
    for (std::size_t n = 1; !rest.empty(); n = n * 7 % 4099) {
      writer->Write(rest.substr(0, n));
      // substr stops at the end by itself, but remove_prefix must not be given more than is left.
      rest.remove_prefix(std::min(n, rest.size()));
    }
    writer->Close();
    std::string written = folder.ReadFile("pieces.txt");
    EXPECT_EQ(written.size(), expected.size());
    EXPECT_TRUE(written == expected);  // (not printed: megabytes)
  }
}

TEST_F(DiskFilesTest, AReplacementThatCannotBePutInPlaceLeavesNothingBehind) {
  // A folder with something in it has the file's name in other letters, so no file can be renamed
  // over it.
  std::filesystem::create_directories(folder.Folder() + "/OUT.ADI/inside");
  auto writer = files.Replace("out.adi", LinkUse::kRefuse);
  ASSERT_NE(writer, nullptr);
  writer->WriteLine("new");
  // Replace could still open its temporary file; the failure comes when Close puts it in place.
  // Close must then remove the temporary file, which the listing below would show.
  EXPECT_THROW(writer->Close(), FatalIoError);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Folder()))
    names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"OUT.ADI"});
}

TEST_F(DiskFilesTest, AppendNeedsAnExistingFile) {
  // Append gives null instead of making the file, even where links may be followed.
  EXPECT_EQ(files.Append("none.txt", LinkUse::kFollow), nullptr);
  EXPECT_EQ(files.OpenRead("none.txt"), nullptr);
}

// A pipe with nobody at its other end would hold any open for ever: every open
// fails at once on what is no plain file, and says what stands there.
TEST_F(DiskFilesTest, OnlyPlainFilesAreOpenedAndNothingWaits) {
  std::filesystem::create_directory(folder.Folder() + "/LOGS");
  ASSERT_EQ(mkfifo((folder.Folder() + "/Devices.txt").c_str(), 0600), 0);
  // The link is followed before the kind is judged, so it is reported as a device and not as a
  // link.
  ASSERT_EQ(symlink("/dev/null", (folder.Folder() + "/OLM.DTA").c_str()), 0);
  struct Case {
    const char* name;
    const char* what;
  } cases[] = {{"logs", "a folder"}, {"DEVICES.TXT", "a named pipe"}, {"olm.dta", "a device"}};
  for (const auto& c : cases) {
    EXPECT_EQ(files.NotAFile(c.name), c.what) << c.name;
    EXPECT_EQ(files.OpenRead(c.name), nullptr) << c.name;
    EXPECT_EQ(files.Append(c.name, LinkUse::kFollow), nullptr) << c.name;
    EXPECT_EQ(files.Create(c.name), nullptr) << c.name;
    try {
      // Where the plain calls return null, this one throws, with the name as the caller spelled it
      // and what stands there.
      AppendOrFail(files, c.name, LinkUse::kFollow);
      ADD_FAILURE() << c.name << " was opened";
    } catch (const FatalIoError& error) {
      EXPECT_EQ(std::string(error.what()), std::string(c.name) + " is " + c.what + ", not a file");
    }
  }
  folder.WriteFile("plain.txt", "x\r\n");
  EXPECT_EQ(files.NotAFile("plain.txt"), "");
  // A missing name also gives the empty text, so an empty answer doesn't say that the file exists.
  EXPECT_EQ(files.NotAFile("missing.txt"), "");
}

// A link the operator put in a kept file's place leads to the file written,
// wherever it is: the link stays, and the temporary file of a replacement is
// made beside the file it replaces, so the rename stays on its file system.
TEST_F(DiskFilesTest, AFollowedLinkIsWrittenWhereItLeadsAndStaysALink) {
  test::Scenario elsewhere;
  std::filesystem::create_directory(folder.Folder() + "/logs");
  struct Case {
    std::string link;    // what the link holds
    std::string folder;  // where the file it leads to is
  } cases[] = {{elsewhere.Folder() + "/contest.log", elsewhere.Folder()},
               {"logs/contest.log", folder.Folder() + "/logs"}};
  for (const auto& c : cases) {
    // remove takes away the link itself and not the file it leads to, which makes room for the
    // next case.
    std::filesystem::remove(folder.Folder() + "/DL1ABC.log");
    std::ofstream(c.folder + "/contest.log") << "HEADER\r\n";
    MakeLink("DL1ABC.log", c.link);
    {
      auto writer = files.Replace("dl1abc.LOG", LinkUse::kFollow);
      ASSERT_NE(writer, nullptr) << c.link;
      writer->WriteLine("QSO: one");
      // While the writer is open its temporary file stands in the target's folder, not in the
      // link's. Close renames it, and the folder listing below must no longer show it.
      EXPECT_TRUE(std::filesystem::exists(c.folder + "/.contest.log.new")) << c.link;
      writer->Close();
    }
    auto more = files.Append("DL1ABC.log", LinkUse::kFollow);
    ASSERT_NE(more, nullptr) << c.link;
    more->WriteLine("QSO: two");
    more->Close();
    EXPECT_EQ(Read(c.folder + "/contest.log"), "QSO: one\r\nQSO: two\r\n") << c.link;
    // A rename onto the link's own name would have put a plain file there. The link must still
    // hold the very text it was made with.
    EXPECT_EQ(std::filesystem::read_symlink(folder.Folder() + "/DL1ABC.log"), c.link);
    EXPECT_EQ(Names(c.folder), std::vector<std::string>{"contest.log"}) << c.link;
  }
  EXPECT_EQ(folder.FolderNames(), (std::vector<std::string>{"DL1ABC.log", "logs"}));
}

// The backup, the .bad file, a submission: a link in the place of a file the
// program makes is refused, whether it leads to a file or nowhere, and what
// it leads to is neither written nor made. A followed link that leads nowhere
// is refused too.
TEST_F(DiskFilesTest, AFileTheProgramMakesIsNeverWrittenThroughALink) {
  test::Scenario elsewhere;
  elsewhere.WriteFile("theirs.txt", "theirs\r\n");
  const std::string theirs = elsewhere.Folder() + "/theirs.txt";
  const std::string nowhere = elsewhere.Folder() + "/nowhere.txt";
  MakeLink("DL1ABC.bad", theirs);
  MakeLink("DL1ABC.cbr", nowhere);
  // The two refusals are told apart: one link leads to a file that isn't the program's, the other
  // to no file at all. Both messages use the name on disk, not the spelling asked for.
  const std::string ledNowhere = ", which leads to no file; no file is made through a link";
  struct Case {
    const char* name;
    std::string message;
  } cases[] = {{"dl1abc.BAD", "DL1ABC.bad is a link to " + theirs +
                                  "; the program writes no file of its own through a link"},
               {"DL1ABC.cbr", "DL1ABC.cbr is a link to " + nowhere + ledNowhere}};
  for (const auto& c : cases) {
    EXPECT_EQ(files.Create(c.name), nullptr) << c.name;
    EXPECT_EQ(files.Append(c.name, LinkUse::kRefuse), nullptr) << c.name;
    EXPECT_EQ(files.Replace(c.name, LinkUse::kRefuse), nullptr) << c.name;
    EXPECT_EQ(FailureOf([&] { ReplaceOrFail(files, c.name); }), c.message);
    EXPECT_EQ(FailureOf([&] { CreateOrFail(files, c.name); }), c.message);
  }
  // kFollow allows writing to a file that a link leads to, not making one, so a link that leads
  // nowhere still gives null.
  EXPECT_EQ(files.Append("DL1ABC.cbr", LinkUse::kFollow), nullptr);
  EXPECT_EQ(files.Replace("DL1ABC.cbr", LinkUse::kFollow), nullptr);
  EXPECT_EQ(FailureOf([&] { ReplaceOrFail(files, "DL1ABC.cbr", LinkUse::kFollow); }),
            "DL1ABC.cbr is a link to " + nowhere + ledNowhere);
  EXPECT_EQ(Names(elsewhere.Folder()), std::vector<std::string>{"theirs.txt"});
  EXPECT_EQ(elsewhere.ReadFile("theirs.txt"), "theirs\r\n");
  EXPECT_EQ(folder.FolderNames(), (std::vector<std::string>{"DL1ABC.bad", "DL1ABC.cbr"}));
  EXPECT_EQ(std::filesystem::read_symlink(folder.Folder() + "/DL1ABC.bad"), theirs);
}

// A temporary file is the program's own too. What a run that stopped half way
// left at its name is no link, and is replaced; a link there is refused.
TEST_F(DiskFilesTest, ALinkAtATemporaryFilesNameIsRefused) {
  test::Scenario elsewhere;
  elsewhere.WriteFile("theirs.txt", "theirs\r\n");
  // Replace writes to the name with a dot before it and .new after it. The link stands there, so
  // the refusal comes even though OLM.ini itself is no link and kFollow is given.
  MakeLink(".OLM.ini.new", elsewhere.Folder() + "/theirs.txt");
  EXPECT_EQ(files.Replace("OLM.ini", LinkUse::kFollow), nullptr);
  EXPECT_EQ(FailureOf([&] { ReplaceOrFail(files, "OLM.ini"); }),
            ".OLM.ini.new is a link to " + elsewhere.Folder() +
                "/theirs.txt; the program writes no file of its own through a link");
  EXPECT_EQ(elsewhere.ReadFile("theirs.txt"), "theirs\r\n");
  std::filesystem::remove(folder.Folder() + "/.OLM.ini.new");
  // A plain leftover doesn't block the replacement, and none of its text may end up in the new
  // file.
  folder.WriteFile(".OLM.ini.new", "left half written");
  auto writer = files.Replace("OLM.ini", LinkUse::kFollow);
  ASSERT_NE(writer, nullptr);
  writer->WriteLine("new");
  writer->Close();
  EXPECT_EQ(folder.ReadFile("OLM.ini"), "new\r\n");
  EXPECT_EQ(folder.FolderNames(), std::vector<std::string>{"OLM.ini"});
}

TEST_F(DiskFilesTest, ReplacementAppearsWholeOnlyWhenClosed) {
  folder.WriteFile("OLM.ini", "old\r\n");
  {
    auto writer = files.Replace("olm.INI", LinkUse::kRefuse);
    writer->WriteLine("new");
    // What was written is still in the temporary file, so a reader sees the old contents whole
    // until Close.
    EXPECT_EQ(folder.ReadFile("OLM.ini"), "old\r\n");
    // Dropped without Close, as when the program stops half way: the old file stays.
  }
  EXPECT_EQ(folder.ReadFile("OLM.ini"), "old\r\n");
  auto writer = files.Replace("olm.INI", LinkUse::kRefuse);
  writer->WriteLine("new");
  writer->Close();
  EXPECT_EQ(folder.ReadFile("OLM.ini"), "new\r\n");
  EXPECT_EQ(files.Find("*").size(), 1u);
}

TEST_F(DiskFilesTest, FindMatchesWildcardsAndTellsDirectories) {
  folder.WriteFile("IK2ABC.LOG", "");
  folder.WriteFile("dl1xyz.log", "");
  folder.WriteFile("notes.txt", "");
  std::filesystem::create_directory(folder.Folder() + "/old.log");
  // The pattern matches in any case, but the results come in byte order, where capitals precede
  // small letters: IK2ABC.LOG stands before dl1xyz.log. Folders are found as well and marked.
  auto found = files.Find("*.LOG");
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].name, "IK2ABC.LOG");
  EXPECT_EQ(found[1].name, "dl1xyz.log");
  EXPECT_EQ(found[2].name, "old.log");
  EXPECT_TRUE(found[2].isDirectory);
  EXPECT_FALSE(found[0].isDirectory);
  // The question mark stands for one character and the star for any number, so ?K2* finds
  // IK2ABC.LOG alone.
  EXPECT_EQ(files.Find("?K2*").size(), 1u);
}

TEST_F(DiskFilesTest, ClearingAttributesMakesAFileWritable) {
  folder.WriteFile("OLM.ini", "x");
  std::string path = folder.Folder() + "/OLM.ini";
  chmod(path.c_str(), 0444);
  MakeLink("OLM.bak", "OLM.ini");
  // Changing rights through a path normally reaches the link's target, so the link must be noticed
  // first. The stat below looks at the target to show that it stayed read-only.
  EXPECT_FALSE(files.ClearAttributes("olm.bak"));  // nothing is changed through a link
  struct stat st {};
  stat(path.c_str(), &st);
  EXPECT_FALSE(st.st_mode & S_IWUSR);
  EXPECT_TRUE(files.ClearAttributes("olm.ini"));
  stat(path.c_str(), &st);
  EXPECT_TRUE(st.st_mode & S_IWUSR);
  EXPECT_FALSE(files.ClearAttributes("missing"));
}

TEST_F(DiskFilesTest, RenameAndRemoveIgnoreCase) {
  folder.WriteFile("X.LOG", "a");
  EXPECT_TRUE(files.Rename("x.log", "x.bak"));
  EXPECT_TRUE(folder.FileExists("x.bak"));
  // The first rename took x.log away, so there is nothing left to rename and the call gives false.
  EXPECT_FALSE(files.Rename("x.log", "x.bak"));
  EXPECT_TRUE(files.Remove("X.BAK"));
  EXPECT_FALSE(folder.FileExists("x.bak"));
}

TEST_F(DiskFilesTest, ReferenceFilesComeFromTheDataDirectoryWhenTheFolderHasNone) {
  test::Scenario data;
  data.WriteFile("DXCC.lst", "shipped\n");
  // The second folder is the data directory. OpenReference looks there when the first has no such
  // file, in any case of letters, and the operator's own copy wins as soon as there is one.
  DiskFiles withData(folder.Folder(), data.Folder());
  std::string line;
  auto shipped = withData.OpenReference("dxcc.LST");
  ASSERT_NE(shipped, nullptr);
  shipped->ReadLine(line);
  EXPECT_EQ(line, "shipped");
  folder.WriteFile("DXCC.lst", "own\n");
  withData.OpenReference("DXCC.lst")->ReadLine(line);
  EXPECT_EQ(line, "own");
}

// A file size limit makes the disk full part-way through a write.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &before_);
    // Going over the limit raises SIGXFSZ, which would end the test program. Ignored, it lets the
    // write fail with EFBIG, an error the writer can report.
    oldHandler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = before_;
    // Just the soft limit is lowered. The hard one stays, so the destructor may raise the soft
    // limit again without special rights.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &before_);
    signal(SIGXFSZ, oldHandler_);
  }

 private:
  // Limit and handler belong to the whole process, so both are kept here and put back, or later
  // tests would run under them.
  rlimit before_{};
  sighandler_t oldHandler_;
};

TEST_F(DiskFilesTest, AnAppendCutShortLeavesTheFileAsItWas) {
  const std::string earlier = "HEADER\r\nQSO: first\r\n";
  folder.WriteFile("DL1ABC.log", earlier);
  {
    // The earlier text is 20 bytes, so the limit is 30 and ten bytes of the new line fit before
    // the write fails.
    FileSizeLimit limit(earlier.size() + 10);  // room for a piece of the line only
    auto writer = files.Append("dl1abc.log", LinkUse::kRefuse);
    ASSERT_NE(writer, nullptr);
    writer->WriteLine("QSO: second contact, longer than the room left");
    // Close has to throw and also cut the file back to its 20 bytes, or a piece of a contact would
    // stay in the log.
    EXPECT_THROW(writer->Close(), FatalIoError);
  }
  EXPECT_EQ(folder.ReadFile("DL1ABC.log"), earlier);
  {
    // Dropped before Close, as when the program stops between two writes.
    auto writer = files.Append("dl1abc.log", LinkUse::kRefuse);
    // Text is held back until Close or a full block, so dropping the writer here leaves none of it
    // in the file.
    writer->Write("QSO: third");
  }
  EXPECT_EQ(folder.ReadFile("DL1ABC.log"), earlier);
}

TEST_F(DiskFilesTest, AFailedWriteIsAFatalIoErrorNamingTheFile) {
  FileSizeLimit limit(4);
  auto writer = files.Create("DL1ABC.log");
  ASSERT_NE(writer, nullptr);
  // Eleven bytes with the CR LF, against a limit of 4. The line is only buffered here, so the
  // error is expected from Close.
  writer->WriteLine("a contact");
  try {
    writer->Close();
    FAIL() << "no error";
  } catch (const FatalIoError& e) {
    // The error carries the system's number and the file's name, and its message holds the
    // system's own text for that number.
    EXPECT_EQ(e.ErrorNumber(), EFBIG);
    EXPECT_EQ(e.FileName(), "DL1ABC.log");
    EXPECT_NE(std::string(e.what()).find("File too large"), std::string::npos);
  }
}

}  // namespace
}  // namespace olm
