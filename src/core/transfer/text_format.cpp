// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/transfer/text_format.h"

#include "core/numtext/number_format.h"

namespace tolvan {

// Takes the text of an import file apart and gives numbers their written form. The header is
// checked on the raw start of the text, before it is split; after that a reader hands out one line
// at a time, and a bracketed line is reduced to a name that is then matched to a category.
std::string HeaderText(ImportKind kind) {
  std::string text = "Tolvan ";
  text += FORMAT_VERSION;
  if (kind == ImportKind::UserLevels) text += " User Levels";
  return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

bool CheckHeaderLine(std::string_view text, ImportKind kind) {
  if (text.empty() || text[0] != '[') return false;
  // The bound leaves room for MAX_HEADER_CHARS characters and the "]" after them.
  for (std::size_t i = 1; i < text.size() && i <= MAX_HEADER_CHARS + 1; ++i) {
    if (text[i] == '\r') return false;
    if (text[i] == ']') return EqualsIgnoringCase(text.substr(1, i - 1), HeaderText(kind));
  }
  return false;  // no "]" within 24 characters, or none at all
}

// The line returned is a view into the text, without its end marker. Blank lines come back empty
// and are counted, so "a\r\n\r\nb" gives "a", "" and "b"; a line end closing the text adds no
// further line.
std::optional<std::string_view> LineReader::Next() {
  if (pos_ >= text_.size()) return std::nullopt;
  std::size_t start = pos_;
  while (pos_ < text_.size() && text_[pos_] != '\r' && text_[pos_] != '\n' && text_[pos_] != '\0') {
    ++pos_;
  }
  std::string_view line = text_.substr(start, pos_ - start);
  ++number_;
  if (pos_ < text_.size()) {
    const char end = text_[pos_++];
    // CR LF is one line end; after a zero byte the next byte is skipped
    // unseen, as it always was.
    const bool skipNext =
        end == '\0' || (end == '\r' && pos_ < text_.size() && text_[pos_] == '\n');
    if (skipNext && pos_ < text_.size()) ++pos_;
  }
  return line;
}

SectionName TakeSectionName(std::string_view line) {
  SectionName s;
  for (std::size_t i = 1; i < line.size(); ++i) {
    char c = line[i];
    if (c == ']') {
      s.closed = true;
      break;
    }
    // "&" is stored doubled and counts as two, so "[A&B]" gives "A&&B" with length 4, and a pair
    // is never cut in half at the limit.
    std::size_t need = (c == '&') ? 2 : 1;
    if (s.name.size() + need > MAX_FIELD_CHARS) {
      s.tooLong = true;
      break;
    }
    s.name += c;
    if (c == '&') s.name += '&';
  }
  return s;
}

std::optional<Category> SectionCategory(const SectionName& section) {
  if (!section.closed) return std::nullopt;
  for (Category c = 0; c < CATEGORY_COUNT; ++c) {
    // Unlike the header, the name must match in case too.
    if (section.name == CategoryName(c)) return c;
  }
  return std::nullopt;
}

// At most 16 significant digits, without trailing zeros: 2.50 becomes 2.5.
std::string FormatFileNumber(Extended value) { return FormatExtended("%.16Lg", value); }

}  // namespace tolvan
