// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lines of a text, one at a time: each line without its end (LF, or CR
// LF), numbered from 1.
#include <cstddef>
#include <string_view>

namespace tolvan {

class TextLines {
 public:
  explicit TextLines(std::string_view text) : text_(text) {}
  // The next line, or false at the end of the text.
  bool Next(std::string_view& line) {
    if (at_ >= text_.size()) return false;
    std::size_t end = text_.find('\n', at_);
    if (end == std::string_view::npos) end = text_.size();
    line = text_.substr(at_, end - at_);
    at_ = end + 1;
    ++number_;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return true;
  }
  int Number() const { return number_; }  // of the line Next gave last

 private:
  std::string_view text_;
  std::size_t at_ = 0;
  int number_ = 0;
};

}  // namespace tolvan
