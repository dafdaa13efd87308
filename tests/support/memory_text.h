// Text files in memory, for code that reads a TextReader or writes a
// TextWriter: lines split at LF with a CR before it dropped, as on disk.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace olm::test {

class StringReader : public TextReader {
 public:
  explicit StringReader(std::string text) : text_(std::move(text)) {}

  using TextReader::ReadLine;
  bool ReadLine(std::string& line, std::size_t maxLength) override {
    if (pos_ >= text_.size()) return false;
    std::size_t end = text_.find('\n', pos_);
    if (end == std::string::npos) end = text_.size();
    std::size_t length = end - pos_;
    if (length > 0 && text_[end - 1] == '\r') --length;
    line.assign(text_, pos_, length < maxLength ? length : maxLength);
    pos_ = end + 1;
    return true;
  }

 private:
  std::string text_;
  std::size_t pos_ = 0;
};

class StringWriter : public TextWriter {
 public:
  void Write(std::string_view text) override { text_.append(text); }
  void Close() override { closed_ = true; }
  const std::string& Text() const { return text_; }
  bool Closed() const { return closed_; }

 private:
  std::string text_;
  bool closed_ = false;
};

}  // namespace olm::test
