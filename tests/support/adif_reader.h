// An ADIF reader for the tests, written from the format's own rules and not
// from the converter's writer: an optional free-text header ended by <EOH>
// (absent when the file begins with "<"), then records of fields
// <NAME:LENGTH[:TYPE]>VALUE, each record ended by <EOR>. Text between fields
// is ignored; names are not case-sensitive.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace olm::test {

struct AdifRecord {
  std::vector<std::pair<std::string, std::string>> fields;  // names in upper case, in file order

  std::optional<std::string> Get(std::string_view name) const;
  std::vector<std::string> Names() const;
};

struct AdifFile {
  std::string headerText;  // the header's free text, without its fields
  std::vector<std::pair<std::string, std::string>> headerFields;
  bool headerEnded = false;
  std::vector<AdifRecord> records;
  std::string error;  // empty when the file follows the format
};

AdifFile ReadAdif(std::string_view text);

}  // namespace olm::test
