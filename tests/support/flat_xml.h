// A strict reader of the XML the station's packets take: a declaration, one
// root element, and in it elements of text only. Anything else, a raw '<' or
// '&' in a text, a control character or a closing tag that does not match, is
// refused with the reason, so a test sees what a listener's parser would.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace olm::test {

struct XmlElement {
  std::string name, text;  // the text with its entities decoded
};

struct FlatXml {
  std::string root;
  std::vector<XmlElement> elements;  // in order

  std::vector<std::string> Names() const;
  // The text of the one element of that name; throws when it is not there
  // exactly once.
  const std::string& operator[](std::string_view name) const;
};

// The document, or why it is not one.
std::variant<FlatXml, std::string> ReadFlatXml(std::string_view text);

}  // namespace olm::test
