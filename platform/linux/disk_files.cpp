#include "platform/linux/disk_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "platform/program_errors.h"

#ifndef OLM_DATA_DIR
#define OLM_DATA_DIR ""
#endif

namespace olm {

namespace {

std::string Directory(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
}

std::string BaseName(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

void SyncDirectory(const std::string& path) {
  int fd = open(Directory(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// The first CR or LF in [start, stop), else stop. Two searches for one
// character each are quicker than one for either, as the library looks at
// many characters at a time; a short stretch at a time, so a file with CR
// alone is not searched to its end for an LF on every line.
const char* LineEnd(const char* start, const char* stop) {
  constexpr std::ptrdiff_t kStretch = 256;
  for (const char* from = start; from < stop; from += kStretch) {
    const char* to = stop - from > kStretch ? from + kStretch : stop;
    const void* lf = std::memchr(from, '\n', static_cast<std::size_t>(to - from));
    const char* end = lf != nullptr ? static_cast<const char*>(lf) : to;
    if (const void* cr = std::memchr(from, '\r', static_cast<std::size_t>(end - from)))
      return static_cast<const char*>(cr);
    if (lf != nullptr) return end;
  }
  return stop;
}

class FdReader : public TextReader {
 public:
  FdReader(int fd, std::string name) : fd_(fd), name_(std::move(name)) {}
  ~FdReader() override { close(fd_); }

  using TextReader::ReadLine;
  bool ReadLine(std::string& line, std::size_t maxLength) override {
    line.clear();
    ended_ = false;
    // The LF of a CR LF whose CR ended the line before.
    if (afterCr_) {
      afterCr_ = false;
      if (pos_ == end_ && !Fill()) return false;
      if (buffer_[pos_] == '\n') ++pos_;
    }
    bool started = false;
    for (;;) {
      if (pos_ == end_ && !Fill()) break;
      started = true;
      const char* start = buffer_ + pos_;
      const char* stop = start + (end_ - pos_);
      const char* lineEnd = LineEnd(start, stop);
      auto n = static_cast<std::size_t>(lineEnd - start);
      if (line.size() < maxLength) line.append(start, std::min(n, maxLength - line.size()));
      pos_ += n;
      if (lineEnd != stop) {
        afterCr_ = *lineEnd == '\r';
        ++pos_;
        ended_ = true;
        break;
      }
    }
    return started;
  }
  bool LineEnded() const override { return ended_; }

 private:
  // False at the end of the file.
  bool Fill() {
    for (;;) {
      ssize_t n = read(fd_, buffer_, sizeof buffer_);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) throw FatalIoError(errno, name_);
      pos_ = 0;
      end_ = static_cast<std::size_t>(n);
      return n > 0;
    }
  }

  int fd_;
  std::string name_;
  char buffer_[65536];
  std::size_t pos_ = 0, end_ = 0;
  bool afterCr_ = false;
  bool ended_ = false;
};

constexpr int kNoWait = O_NONBLOCK | O_CLOEXEC;

int NoFollow(LinkUse links) {
  return links == LinkUse::kRefuse ? O_NOFOLLOW : 0;
}

// Where a replacement is made and put: its folder, held open so that the
// temporary file and the rename stay in that one folder whatever is renamed
// meanwhile, and the two names in it.
struct Replacement {
  int folder = -1;
  std::string temporary;
  std::string final;
};

std::string TemporaryName(const std::string& final) {
  return "." + final + ".new";
}

class FdWriter : public TextWriter {
 public:
  // A plain file, opened with `noFollow`; appendStart: the length of a file
  // being appended to, -1 for one created.
  FdWriter(int fd, std::string path, int noFollow, off_t appendStart = -1)
      : fd_(fd),
        name_(BaseName(path)),
        path_(std::move(path)),
        noFollow_(noFollow),
        appendStart_(appendStart) {}
  // A replacement; name: the file as the folder names it.
  FdWriter(int fd, Replacement place, std::string name)
      : fd_(fd), name_(std::move(name)), place_(std::move(place)) {}

  ~FdWriter() override {
    if (fd_ >= 0) {
      if (appendStart_ >= 0) {
        // An append never finished is undone, so no piece of it stays behind.
        CutBack();
        close(fd_);
      } else if (!Replacing()) {
        // Unwinding past an open file: keep what was written, quietly.
        WriteOut(false);
        close(fd_);
      } else {
        close(fd_);
        unlinkat(place_.folder, place_.temporary.c_str(), 0);
      }
    }
    if (Replacing()) close(place_.folder);
  }

  // The buffer is one block, taken whole at the first write and written out
  // each time it fills. Writes of whole pages cost the kernel far less than
  // ragged ones, which it must merge into the page before, and large ones
  // less than small ones.
  void Write(std::string_view text) override {
    buffer_.reserve(kBlock);
    while (!text.empty()) {
      std::size_t n = std::min(text.size(), kBlock - buffer_.size());
      buffer_.append(text.substr(0, n));
      text.remove_prefix(n);
      if (buffer_.size() == kBlock) WriteOut(true);
    }
  }

  void Close() override {
    if (fd_ < 0) return;
    WriteOut(true);
    if (fsync(fd_) != 0 && errno != EINVAL) Fail();
    int fd = fd_;
    fd_ = -1;
    if (close(fd) != 0) Fail();
    if (Replacing()) {
      // A rename within one folder: atomic, and it puts the file in place of
      // whatever the name holds, a link included, never through it.
      const char* temporary = place_.temporary.c_str();
      if (renameat(place_.folder, temporary, place_.folder, place_.final.c_str()) != 0) Fail();
      fsync(place_.folder);
    } else {
      SyncDirectory(path_);
    }
  }

 private:
  bool Replacing() const { return place_.folder >= 0; }

  [[noreturn]] void Fail() {
    int error = errno;
    // A replacement that failed leaves nothing beside the file it was to replace.
    if (Replacing()) unlinkat(place_.folder, place_.temporary.c_str(), 0);
    // A failed append leaves the file as it was before: a contact cut short
    // on a full disk must not come back from it.
    CutBack();
    throw FatalIoError(error, name_);
  }

  void CutBack() {
    if (appendStart_ < 0) return;
    int fd = fd_ >= 0 ? fd_ : open(path_.c_str(), O_WRONLY | noFollow_ | kNoWait);
    if (fd >= 0) {
      int ignored = ftruncate(fd, appendStart_);
      (void)ignored;
      if (fd != fd_) close(fd);
    }
    buffer_.clear();
  }

  bool WriteOut(bool throwOnError) {
    std::size_t done = 0;
    while (done < buffer_.size()) {
      ssize_t n = write(fd_, buffer_.data() + done, buffer_.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        if (n == 0) errno = ENOSPC;
        buffer_.clear();
        if (throwOnError) Fail();
        return false;
      }
      done += static_cast<std::size_t>(n);
    }
    buffer_.clear();
    return true;
  }

  static constexpr std::size_t kBlock = 1 << 20;

  int fd_;
  std::string name_;
  std::string path_;
  int noFollow_ = O_NOFOLLOW;
  off_t appendStart_ = -1;
  Replacement place_;
  std::string buffer_;
};

// An open file kept only when it is a plain one; -1 otherwise, with errno set.
int PlainFileOnly(int fd) {
  if (fd < 0) return -1;
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    errno = EINVAL;
    return -1;
  }
  return fd;
}

// Every open is one that cannot wait (a named pipe with nobody at its other
// end would hold it for ever) and takes a plain file only; -1 otherwise, with
// errno set. On a plain file O_NONBLOCK changes nothing.
int OpenPlainFile(const std::string& path, int flags, mode_t mode = 0) {
  return PlainFileOnly(open(path.c_str(), flags | kNoWait, mode));
}

// What the link at `path` holds; empty when `path` is no link.
std::string LinkTarget(const std::string& path) {
  char target[4096];
  ssize_t n = readlink(path.c_str(), target, sizeof target);
  return n > 0 ? std::string(target, static_cast<std::size_t>(n)) : std::string();
}

// Made in `folder` and never through a link (O_EXCL takes no link, nor any
// other file): what a run that stopped half way left at the name is removed
// first, but a link there is refused.
int CreateTemporary(int folder, const std::string& name) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    int fd = openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | kNoWait, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
    struct stat st {};
    if (fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode)) {
      errno = ELOOP;
      return -1;
    }
    if (unlinkat(folder, name.c_str(), 0) != 0) return -1;
  }
  return -1;
}

// The file a replacement of `path` takes the place of: `path` itself, or the
// plain file a followed link leads to. None, with errno set, for a refused
// link or one that leads to no plain file.
std::optional<std::string> ReplacedFile(const std::string& path, LinkUse links) {
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  if (links == LinkUse::kRefuse) {
    errno = ELOOP;
    return std::nullopt;
  }
  std::unique_ptr<char, decltype(&std::free)> target(realpath(path.c_str(), nullptr), &std::free);
  if (target == nullptr) return std::nullopt;
  if (stat(target.get(), &st) != 0) return std::nullopt;
  if (!S_ISREG(st.st_mode)) {
    errno = EINVAL;
    return std::nullopt;
  }
  return std::string(target.get());
}

std::string RefusedLink(const std::string& shown, const std::string& target) {
  return shown + " is a link to " + target +
         "; the program writes no file of its own through a link";
}

std::string WhatStandsThere(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return {};
  if (S_ISFIFO(st.st_mode)) return "a named pipe";
  if (S_ISDIR(st.st_mode)) return "a folder";
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "a device";
  if (S_ISSOCK(st.st_mode)) return "a socket";
  return "no plain file";
}

std::unique_ptr<TextReader> OpenReader(const std::string& path) {
  int fd = OpenPlainFile(path, O_RDONLY);
  if (fd < 0) return nullptr;
  return std::make_unique<FdReader>(fd, BaseName(path));
}

}  // namespace

DiskFiles::DiskFiles(std::string root, std::string dataDirectory)
    : root_(std::move(root)), dataDirectory_(std::move(dataDirectory)) {}

std::string DiskFiles::DefaultDataDirectory() {
  // Installed, the program is PREFIX/bin/olm-logger and its data is
  // PREFIX/share/olm-logger, wherever PREFIX (and DESTDIR) put it. From the
  // build tree it is the source tree's data/.
  char self[4096];
  ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n > 0) {
    std::string installed =
        Directory(Directory(std::string(self, static_cast<std::size_t>(n)))) + "/share/olm-logger";
    struct stat st {};
    if (stat(installed.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return installed;
  }
  return OLM_DATA_DIR;
}

std::string DiskFiles::Resolve(const std::string& directory, std::string_view name) {
  std::string wanted(name);
  if (wanted.find('/') != std::string::npos) return directory + "/" + wanted;
  std::string found;
  if (DIR* dir = opendir(directory.c_str())) {
    while (dirent* entry = readdir(dir)) {
      std::string_view entryName = entry->d_name;
      if (entryName == wanted) {
        found = wanted;
        break;
      }
      if (found.empty() && SameNameIgnoringCase(entryName, wanted)) found = entryName;
    }
    closedir(dir);
  }
  return directory + "/" + (found.empty() ? wanted : found);
}

std::unique_ptr<TextReader> DiskFiles::OpenRead(std::string_view name) {
  return OpenReader(Path(name));
}

std::unique_ptr<TextReader> DiskFiles::OpenReference(std::string_view name) {
  if (auto reader = OpenRead(name)) return reader;
  if (dataDirectory_.empty()) return nullptr;
  return OpenReader(Resolve(dataDirectory_, name));
}

std::unique_ptr<TextWriter> DiskFiles::Create(std::string_view name) {
  std::string path = Path(name);
  // Emptied only once the open has found a plain file.
  int fd = OpenPlainFile(path, O_WRONLY | O_CREAT | O_NOFOLLOW, 0666);
  if (fd < 0) return nullptr;
  if (ftruncate(fd, 0) != 0) {
    int error = errno;
    close(fd);
    errno = error;
    return nullptr;
  }
  return std::make_unique<FdWriter>(fd, path, O_NOFOLLOW);
}

std::unique_ptr<TextWriter> DiskFiles::Append(std::string_view name, LinkUse links) {
  std::string path = Path(name);
  int fd = OpenPlainFile(path, O_WRONLY | O_APPEND | NoFollow(links));
  if (fd < 0) return nullptr;
  struct stat st {};
  if (fstat(fd, &st) != 0) {
    close(fd);
    return nullptr;
  }
  return std::make_unique<FdWriter>(fd, path, NoFollow(links), st.st_size);
}

std::unique_ptr<TextWriter> DiskFiles::Replace(std::string_view name, LinkUse links) {
  std::string path = Path(name);
  // A followed link's file is replaced in its own folder, so the rename
  // stays on one file system and the link stays a link.
  std::optional<std::string> file = ReplacedFile(path, links);
  if (!file) return nullptr;
  Replacement place{open(Directory(*file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC),
                    TemporaryName(BaseName(*file)), BaseName(*file)};
  if (place.folder < 0) return nullptr;
  int fd = CreateTemporary(place.folder, place.temporary);
  if (fd < 0) {
    int error = errno;
    close(place.folder);
    errno = error;
    return nullptr;
  }
  return std::make_unique<FdWriter>(fd, std::move(place), BaseName(path));
}

bool DiskFiles::Rename(std::string_view from, std::string_view to) {
  std::string source = Path(from);
  if (access(source.c_str(), F_OK) != 0) return false;
  return rename(source.c_str(), Path(to).c_str()) == 0;
}

bool DiskFiles::Remove(std::string_view name) {
  return unlink(Path(name).c_str()) == 0;
}

bool DiskFiles::ClearAttributes(std::string_view name) {
  std::string path = Path(name);
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0 || S_ISLNK(st.st_mode)) return false;
  // Refused, not followed, should a link have come in its place since.
  mode_t mode = (st.st_mode & 07777) | S_IRUSR | S_IWUSR;
  return fchmodat(AT_FDCWD, path.c_str(), mode, AT_SYMLINK_NOFOLLOW) == 0;
}

bool DiskFiles::Exists(std::string_view name) {
  return access(Path(name).c_str(), F_OK) == 0;
}

std::string DiskFiles::NotAFile(std::string_view name) {
  return WhatStandsThere(Path(name));
}

std::string DiskFiles::LinkRefusal(std::string_view name, LinkUse links) {
  std::string path = Path(name);
  bool followed = false;
  if (std::string target = LinkTarget(path); !target.empty()) {
    std::optional<std::string> file = ReplacedFile(path, LinkUse::kFollow);
    if (!file && errno != EINVAL) {
      return BaseName(path) + " is a link to " + target +
             ", which leads to no file; no file is made through a link";
    }
    if (links == LinkUse::kRefuse) return RefusedLink(BaseName(path), target);
    if (!file) return {};  // a link to a device or a folder: NotAFile tells it
    path = *file;
    followed = true;
  }
  // Beside a followed link's file, the temporary file is named in full.
  std::string temporary = TemporaryName(BaseName(path));
  std::string temporaryPath = Directory(path) + "/" + temporary;
  if (std::string target = LinkTarget(temporaryPath); !target.empty())
    return RefusedLink(followed ? temporaryPath : temporary, target);
  return {};
}

std::string DiskFiles::PathOf(std::string_view name) {
  std::error_code failed;
  std::filesystem::path whole = std::filesystem::absolute(Path(name), failed);
  return (failed ? std::filesystem::path(Path(name)) : whole).lexically_normal().string();
}

bool DiskFiles::SameFile(std::string_view a, std::string_view b) {
  return SameFileAt(root_, a, root_, b);
}

bool DiskFiles::OthersMayRead(std::string_view name) {
  struct stat st {};
  return stat(Path(name).c_str(), &st) == 0 && (st.st_mode & (S_IRGRP | S_IROTH)) != 0;
}

bool DiskFiles::SameFileAt(const std::string& directoryA, std::string_view nameA,
                           const std::string& directoryB, std::string_view nameB) {
  std::string a = Resolve(directoryA, nameA), b = Resolve(directoryB, nameB);
  struct stat sa {
  }, sb{};
  if (stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0)
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
  if (!SameNameIgnoringCase(BaseName(a), BaseName(b))) return false;
  return stat(Directory(a).c_str(), &sa) == 0 && stat(Directory(b).c_str(), &sb) == 0 &&
         sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::vector<DirectoryEntry> DiskFiles::Find(std::string_view pattern) {
  std::vector<DirectoryEntry> out;
  DIR* dir = opendir(root_.c_str());
  if (dir == nullptr) return out;
  while (dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name.empty() || name[0] == '.') continue;  // ".", ".." and our own temporary files
    if (!WildcardMatch(pattern, name)) continue;
    struct stat st {};
    bool isDirectory = stat((root_ + "/" + name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    out.push_back({name, isDirectory});
  }
  closedir(dir);
  std::sort(out.begin(), out.end(),
            [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.name < b.name; });
  return out;
}

}  // namespace olm
