// Files in a directory of the disk (the working directory, or a test's folder).
#pragma once

#include <string>

#include "platform/files.h"

namespace olm {

class DiskFiles : public Files {
 public:
  // root: the working directory; dataDirectory: where shipped reference files are.
  explicit DiskFiles(std::string root = ".", std::string dataDirectory = "");

  std::unique_ptr<TextReader> OpenRead(std::string_view name) override;
  std::unique_ptr<TextReader> OpenReference(std::string_view name) override;
  std::unique_ptr<TextWriter> Create(std::string_view name) override;
  std::unique_ptr<TextWriter> Append(std::string_view name, LinkUse links) override;
  std::unique_ptr<TextWriter> Replace(std::string_view name, LinkUse links) override;
  bool Rename(std::string_view from, std::string_view to) override;
  bool Remove(std::string_view name) override;
  bool ClearAttributes(std::string_view name) override;
  bool Exists(std::string_view name) override;
  std::string NotAFile(std::string_view name) override;
  std::string LinkRefusal(std::string_view name, LinkUse links) override;
  std::string PathOf(std::string_view name) override;
  bool SameFile(std::string_view a, std::string_view b) override;
  bool OthersMayRead(std::string_view name) override;
  std::vector<DirectoryEntry> Find(std::string_view pattern) override;

  // The path of `name` in `directory`: an existing file whose name differs
  // only in case is that file.
  static std::string Resolve(const std::string& directory, std::string_view name);
  // SameFile for names in two directories: where one of them is not there
  // yet, the same directory and the same name whatever its case.
  static bool SameFileAt(const std::string& directoryA, std::string_view nameA,
                         const std::string& directoryB, std::string_view nameB);

  // The data directory of an installed program (share/olm-logger beside its
  // bin/), else that of the build tree.
  static std::string DefaultDataDirectory();

 private:
  std::string Path(std::string_view name) const { return Resolve(root_, name); }

  std::string root_;
  std::string dataDirectory_;
};

}  // namespace olm
