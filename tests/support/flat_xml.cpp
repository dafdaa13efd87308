/*
 * Parses a text in one forward pass and hands back either the elements or the reason for refusal.
 * ReadFlatXml runs a Reader, whose position moves on only past input it has accepted. The first
 * mismatch throws through Fail, and ReadFlatXml turns that exception into the string of the
 * variant. The lookups of FlatXml work on the finished result.
 */
#include "tests/support/flat_xml.h"

#include <optional>
#include <stdexcept>

namespace olm::test {

namespace {

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  FlatXml Document() {
    SkipBlanks();
    if (Take("<?xml")) {
      std::size_t end = text_.find("?>", at_);
      if (end == std::string_view::npos) Fail("the declaration is not closed");
      // Only the version is checked, in double quotes and without blanks around the '='; the rest
      // of the declaration is passed over.
      if (text_.substr(at_, end - at_).find("version=\"1.0\"") == std::string_view::npos)
        Fail("the declaration gives no version 1.0");
      at_ = end + 2;
    }
    SkipBlanks();
    FlatXml xml;
    xml.root = OpeningTag();
    for (;;) {
      SkipBlanks();
      // The closing tag is tried first because an opening tag begins with '<' too. An empty root
      // ends the loop here with no elements.
      if (Take("</")) break;
      std::string name = OpeningTag();
      std::string content = Text();
      // Text stops at any '<', so an element nested in this one fails at the "</" and is reported
      // as not closed.
      if (!Take("</") || Name() != name || !Take(">")) Fail("<" + name + "> is not closed");
      xml.elements.push_back({std::move(name), std::move(content)});
    }
    if (Name() != xml.root || !Take(">")) Fail("the root <" + xml.root + "> is not closed");
    SkipBlanks();
    if (at_ != text_.size()) Fail("text after the root element");
    return xml;
  }

  [[noreturn]] static void Fail(const std::string& why) { throw std::runtime_error(why); }

 private:
  bool Take(std::string_view word) {
    // A mismatch leaves the position alone, so the caller can try something else. At the end of
    // the text substr gives an empty view, which matches no word.
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }
  void SkipBlanks() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
      ++at_;
  }
  std::string Name() {
    auto starts = [](char c) {
      return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    };
    auto goesOn = [&](char c) {
      return starts(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
    };
    std::size_t from = at_;
    // A digit, '-' or '.' counts only after a valid first character: "a1" is a name, "1a" is
    // refused.
    if (at_ < text_.size() && starts(text_[at_])) ++at_;
    while (at_ > from && at_ < text_.size() && goesOn(text_[at_])) ++at_;
    if (at_ == from) Fail("a tag without a name");
    return std::string(text_.substr(from, at_ - from));
  }
  std::string OpeningTag() {
    if (!Take("<")) Fail("an element was expected");
    std::string name = Name();
    // The '>' must follow the name at once, which also refuses "<a/>" and "<a >".
    if (!Take(">")) Fail("<" + name + " has attributes or is not closed");
    return name;
  }
  std::string Text() {
    std::string out;
    while (at_ < text_.size() && text_[at_] != '<') {
      // Where char is signed, a byte from 0x80 up would be negative and be reported as a control
      // character.
      const auto c = static_cast<unsigned char>(text_[at_]);
      if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') Fail("a control character in a text");
      if (c >= 0x80) Fail("a byte outside ASCII in a text");
      if (c != '&') {
        out.push_back(text_[at_++]);
        continue;
      }
      std::optional<char> entity;
      // Each entity is decoded once: "&amp;lt;" becomes "&lt;", since reading goes on behind the
      // first ';'. Numeric references such as "&#65;" are refused.
      for (auto [name, character] :
           {std::pair{"&amp;", '&'}, std::pair{"&lt;", '<'}, std::pair{"&gt;", '>'},
            std::pair{"&quot;", '"'}, std::pair{"&apos;", '\''}}) {
        if (Take(name)) {
          entity = character;
          break;
        }
      }
      if (!entity) Fail("an '&' that starts no entity");
      out.push_back(*entity);
    }
    return out;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

std::vector<std::string> FlatXml::Names() const {
  std::vector<std::string> names;
  for (const XmlElement& e : elements) names.push_back(e.name);
  return names;
}

const std::string& FlatXml::operator[](std::string_view name) const {
  const std::string* found = nullptr;
  // The search goes on after a match so that a second element of the name is noticed. The
  // reference returned points into elements and lives no longer than they do.
  for (const XmlElement& e : elements) {
    if (e.name != name) continue;
    if (found != nullptr) throw std::runtime_error("<" + std::string(name) + "> twice");
    found = &e.text;
  }
  if (found == nullptr) throw std::runtime_error("no <" + std::string(name) + ">");
  return *found;
}

std::variant<FlatXml, std::string> ReadFlatXml(std::string_view text) {
  try {
    return Reader(text).Document();
  } catch (const std::runtime_error& e) {
    return std::string(e.what());
  }
}

}  // namespace olm::test
