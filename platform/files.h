// Text files in the working directory, as the program knows them: names match
// whatever their case, lines are written with CR LF and read with CR LF, LF
// or CR alone. Reading goes through a symbolic link; writing goes through one
// only where the writer says so (LinkUse), and no file is ever made through one.
// Opening may fail and the caller decides; a failed write, flush or close is
// a FatalIoError.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace olm {

class TextReader {
 public:
  virtual ~TextReader() = default;
  // The next line without its line end, of which only the first maxLength
  // characters are kept: the rest is skipped, so a line of any length costs
  // no more memory. False at the end of the file. A last line without a line
  // end is still a line.
  virtual bool ReadLine(std::string& line, std::size_t maxLength) = 0;
  bool ReadLine(std::string& line) { return ReadLine(line, std::string::npos); }
  // Whether the line just read had its line end: false only for a last line
  // that the file ends in the middle of.
  virtual bool LineEnded() const = 0;
};

class TextWriter {
 public:
  virtual ~TextWriter() = default;
  virtual void Write(std::string_view text) = 0;
  void WriteLine(std::string_view text) {
    Write(text);
    Write("\r\n");
  }
  // Flushes to the disk (fsync) and closes; a replacement is renamed into place.
  virtual void Close() = 0;
};

// What a writer does with a symbolic link that stands in its file's place.
enum class LinkUse {
  // A file the program makes (the backup, the .bad file, a submission, every
  // temporary file): made in the folder itself, never through a link; a link
  // in its place is refused and left as it is.
  kRefuse,
  // A file the operator keeps and may have put elsewhere (the working log,
  // the settings, the messages, the notes): the file the link leads to is
  // written and the link stays. A link that leads nowhere is refused, as no
  // file is made through a link.
  kFollow,
};

struct DirectoryEntry {
  std::string name;
  bool isDirectory = false;
};

class Files {
 public:
  virtual ~Files() = default;

  virtual std::unique_ptr<TextReader> OpenRead(std::string_view name) = 0;
  // A reference file shipped with the program: from the working directory,
  // else from the installed data directory.
  virtual std::unique_ptr<TextReader> OpenReference(std::string_view name) = 0;
  // Creates the file or empties an existing one; never through a link.
  virtual std::unique_ptr<TextWriter> Create(std::string_view name) = 0;
  // Appends to an existing file; fails when there is none. An append that
  // fails, or is dropped before Close, leaves the file as it was.
  virtual std::unique_ptr<TextWriter> Append(std::string_view name, LinkUse links) = 0;
  // Writes a temporary file beside the file to be replaced (the one a followed
  // link leads to) that Close() flushes and renames over it, so a crash
  // leaves either the old or the new file whole.
  virtual std::unique_ptr<TextWriter> Replace(std::string_view name, LinkUse links) = 0;

  virtual bool Rename(std::string_view from, std::string_view to) = 0;
  virtual bool Remove(std::string_view name) = 0;
  // Makes the file a plain writable one; a link and what it leads to are
  // left alone.
  virtual bool ClearAttributes(std::string_view name) = 0;
  virtual bool Exists(std::string_view name) = 0;
  // What stands in the place of `name` when it is no plain file ("a named
  // pipe", "a folder", "a device", ...); empty for a plain file or none. Such
  // a thing is never opened as a file: every open fails on it without
  // waiting.
  virtual std::string NotAFile(std::string_view name) = 0;
  // Why a writer with these links refuses `name`, in a sentence naming the
  // file, when a link is in its way (in the file's place, or in that of its
  // temporary file); empty when none is.
  virtual std::string LinkRefusal(std::string_view name, LinkUse links) = 0;
  // Where the operator finds `name`: its whole path, with the name as the
  // disk has it.
  virtual std::string PathOf(std::string_view name) = 0;
  // Whether the two names are one file: the same file reached by any name or
  // link (its device and inode) where both exist, else the same name
  // whatever its case.
  virtual bool SameFile(std::string_view a, std::string_view b) = 0;
  // Whether users other than the owner may read `name` (its group's or
  // everyone's read right); false when it is not there.
  virtual bool OthersMayRead(std::string_view name) = 0;
  // The entries of the working directory whose names match a pattern with the
  // wildcards '*' and '?', whatever their case, sorted by name.
  virtual std::vector<DirectoryEntry> Find(std::string_view pattern) = 0;
};

// "DXCC.lst is a named pipe, not a file": what the operator is told.
std::string NotAFileText(std::string_view name, std::string_view what);

// Opening for writing where a failure is fatal: throws FatalIoError, which
// says what stands in the file's place when it is a link or no plain file.
// Unless told otherwise, the file is one the program makes.
std::unique_ptr<TextWriter> CreateOrFail(Files& files, std::string_view name);
std::unique_ptr<TextWriter> ReplaceOrFail(Files& files, std::string_view name,
                                          LinkUse links = LinkUse::kRefuse);
std::unique_ptr<TextWriter> AppendOrFail(Files& files, std::string_view name,
                                         LinkUse links = LinkUse::kRefuse);
// A file the program keeps adding to: appended to where it is (through a
// link), made in the folder when it is not there yet.
std::unique_ptr<TextWriter> AppendOrCreateOrFail(Files& files, std::string_view name);

// Pattern matching as Find does it.
bool WildcardMatch(std::string_view pattern, std::string_view name);
bool SameNameIgnoringCase(std::string_view a, std::string_view b);

}  // namespace olm
