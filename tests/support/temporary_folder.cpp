/*
 * Makes uniquely named folders for tests, writes files into them and removes them with their
 * contents.
 */
#include "tests/support/temporary_folder.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace olm::test {

std::string MakeTemporaryFolder(std::string_view prefix) {
  std::string pattern =
      (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
  // mkdtemp replaces the X's in place, so it needs the string's own writable buffer, and pattern
  // then holds the real path.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a test folder");
  return pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

void TemporaryFolder::Write(const std::string& name, const std::string& text) const {
  std::ofstream(path + "/" + name) << text;
}

}  // namespace olm::test
