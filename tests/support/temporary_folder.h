// A folder of its own under the system's temporary folder, for a test's
// files: made empty, and removed with all it holds.
#pragma once

#include <string>
#include <string_view>

namespace olm::test {

// A new empty folder "<prefix>-XXXXXX"; throws when none can be made.
std::string MakeTemporaryFolder(std::string_view prefix);

class TemporaryFolder {
 public:
  TemporaryFolder() : path(MakeTemporaryFolder("olm-test")) {}
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  void Write(const std::string& name, const std::string& text) const;

  const std::string path;
};

}  // namespace olm::test
