/*
 * Splits ADIF text into header fields and records in a single pass from front to back. ReadAdif
 * looks for the next "<", lets ReadTag take the tag with its value, and files the result under the
 * header or the open record. The shared position moves past each value, so the search goes on
 * behind it. The first error stops the reading, and what was read up to then is returned with the
 * message.
 */
#include "tests/support/adif_reader.h"

#include <cctype>

namespace olm::test {

namespace {

std::string Upper(std::string_view text) {
  std::string out(text);
  // The cast is needed because toupper is undefined for negative values, which bytes above 127 can
  // be in a plain char.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

struct Tag {
  std::string name;
  std::string value;
  bool hasLength = false;
};

// Reads the data specifier at text[pos] == '<' and its value; pos moves past both.
std::optional<Tag> ReadTag(std::string_view text, std::size_t& pos, std::string& error) {
  std::size_t close = text.find('>', pos);
  if (close == std::string_view::npos) {
    error = "a tag without '>' at " + std::to_string(pos);
    return std::nullopt;
  }
  std::string_view inside = text.substr(pos + 1, close - pos - 1);
  pos = close + 1;
  Tag tag;
  std::size_t colon = inside.find(':');
  tag.name = Upper(inside.substr(0, colon));
  if (tag.name.empty()) {
    error = "a tag without a name";
    return std::nullopt;
  }
  // A tag without a colon comes back with hasLength false; the caller decides whether it is an end
  // mark or an error.
  if (colon == std::string_view::npos) return tag;
  std::string_view length = inside.substr(colon + 1);
  length = length.substr(0, length.find(':'));  // a data type may follow
  // At most nine digits keep n below 1,000,000,000, so the sum cannot overflow.
  if (length.empty() || length.size() > 9) {
    error = "a bad length in <" + std::string(inside) + ">";
    return std::nullopt;
  }
  std::size_t n = 0;
  for (char c : length) {
    if (c < '0' || c > '9') {
      error = "a bad length in <" + std::string(inside) + ">";
      return std::nullopt;
    }
    n = n * 10 + static_cast<std::size_t>(c - '0');
  }
  if (pos + n > text.size()) {
    error = "the value of " + tag.name + " runs past the end of the file";
    return std::nullopt;
  }
  tag.hasLength = true;
  // The value is taken by its count alone, so a "<" or ">" inside it is plain data.
  tag.value = std::string(text.substr(pos, n));
  pos += n;
  return tag;
}

}  // namespace

// The first field of that name wins. A field of length 0 gives an empty string, an absent one
// gives nullopt.
std::optional<std::string> AdifRecord::Get(std::string_view name) const {
  for (const auto& [n, v] : fields)
    if (n == Upper(name)) return v;
  return std::nullopt;
}

std::vector<std::string> AdifRecord::Names() const {
  std::vector<std::string> names;
  for (const auto& field : fields) names.push_back(field.first);
  return names;
}

AdifFile ReadAdif(std::string_view text) {
  AdifFile file;
  std::size_t pos = 0;
  bool inHeader = !text.empty() && text[0] != '<';
  if (!inHeader) file.headerEnded = true;  // no header at all
  AdifRecord record;
  bool recordOpen = false;
  while (pos < text.size()) {
    std::size_t open = text.find('<', pos);
    std::string_view between =
        text.substr(pos, open == std::string_view::npos ? text.npos : open - pos);
    // Free text is collected up to every tag, including the piece before EOH. If the text ends
    // first, headerEnded stays false.
    if (inHeader) file.headerText += between;
    if (open == std::string_view::npos) break;
    pos = open;
    auto tag = ReadTag(text, pos, file.error);
    if (!tag) return file;
    if (inHeader) {
      if (tag->name == "EOH") {
        inHeader = false;
        file.headerEnded = true;
      } else if (tag->hasLength) {
        file.headerFields.emplace_back(tag->name, tag->value);
      } else {
        file.error = "<" + tag->name + "> in the header";
        return file;
      }
      continue;
    }
    if (tag->name == "EOR") {
      file.records.push_back(std::move(record));
      // A moved-from record has no defined contents, so it is set to empty before the next fields
      // arrive.
      record = {};
      recordOpen = false;
    } else if (tag->hasLength) {
      record.fields.emplace_back(tag->name, tag->value);
      recordOpen = true;
    } else {
      file.error = "<" + tag->name + "> without a length in a record";
      return file;
    }
  }
  if (recordOpen) file.error = "a record without <EOR>";
  return file;
}

}  // namespace olm::test
