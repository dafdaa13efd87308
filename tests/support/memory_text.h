// Text files in memory, for code that reads a TextReader or writes a
// TextWriter: lines end at LF, CR LF or CR alone, as on disk.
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
    std::size_t end = text_.find_first_of("\r\n", pos_);
    if (end == std::string::npos) end = text_.size();
    std::size_t length = end - pos_;
    line.assign(text_, pos_, length < maxLength ? length : maxLength);
    ended_ = end < text_.size();
    pos_ = end + 1;
    if (ended_ && text_[end] == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    return true;
  }
  bool LineEnded() const override { return ended_; }

 private:
  std::string text_;
  std::size_t pos_ = 0;
  bool ended_ = false;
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
