// A reader of Cabrillo 3.0 submissions written from the standard's rules, for
// the tests: every header tag and category value the standard knows, every
// QSO line by the template's columns, START-OF-LOG first and END-OF-LOG last,
// CR LF and printable ASCII only. What breaks a rule is a problem.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace olm::test {

struct CabrilloV3Qso {
  int kilohertz = 0;
  std::string mode, date, time, sentCall, sentRst, sentExchange, call, rst, exchange;
};

struct CabrilloV3 {
  std::vector<std::string> problems;
  std::map<std::string, std::vector<std::string>> tags;  // values in file order
  std::vector<CabrilloV3Qso> qsos;
  std::string Tag(const std::string& name) const {
    auto it = tags.find(name);
    return it == tags.end() || it->second.empty() ? std::string() : it->second.front();
  }
};

CabrilloV3 ReadCabrilloV3(std::string_view file);

}  // namespace olm::test
