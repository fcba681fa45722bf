// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two import/export text formats: the conversion file and the user-level
// file. Lines, header lines, section lines and numbers as both the writers
// and the readers see them.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/data/categories.h"
#include "core/data/extended.h"

namespace tolvan {

enum class ImportKind { Conversions, UserLevels };

inline constexpr const char* FORMAT_VERSION = "V2.00";
// Longest line and largest file the readers take.
inline constexpr std::size_t MAX_IMPORT_LINE = 255;
inline constexpr std::size_t MAX_IMPORT_FILE = 65535;
// Longest unit name and longest number text in a record line.
inline constexpr std::size_t MAX_FIELD_CHARS = 30;
// The header text is at most this long (between "[" and "]").
inline constexpr std::size_t MAX_HEADER_CHARS = 24;

// "Tolvan V2.00" or "Tolvan V2.00 User Levels".
std::string HeaderText(ImportKind kind);

// Equality that ignores the case of the letters A..Z only.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// Whether a file's text starts with the header line of `kind`: its first byte
// is "[", the text up to the first "]" has at most 24 characters and no CR,
// and equals HeaderText(kind) ignoring letter case.
bool CheckHeaderLine(std::string_view text, ImportKind kind);

// Splits the text into lines: a line ends at CR LF, a CR alone, an LF alone,
// a zero byte or the end of the text (so files with DOS, Unix or old Mac line
// ends read alike); the byte after a zero byte is skipped unseen. Lines are
// numbered from 1.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text) {}
  // The next line without its line end, or nullopt at the end of the text.
  std::optional<std::string_view> Next();
  // Number of the line Next returned last.
  int LineNumber() const { return number_; }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  int number_ = 0;
};

// The name of a section line ("[" name "]"): at most 30 characters, each "&"
// doubled, ending at "]" or the end of the line.
struct SectionName {
  std::string name;      // with "&" doubled
  bool closed = false;   // it ended at "]"
  bool tooLong = false;  // more than 30 characters came before "]" or the line end
  // The name as messages show it: a name that was too long loses its 30th character.
  std::string Shown() const { return tooLong ? name.substr(0, MAX_FIELD_CHARS - 1) : name; }
};
SectionName TakeSectionName(std::string_view line);

// The stored category that a section name names (exact, case-sensitive
// comparison with the doubled-ampersand names), or nullopt.
std::optional<Category> SectionCategory(const SectionName& section);

// A number as the writers print it: "%.16Lg" with an exponent of at least
// three digits (1e-007), "." as the point whatever the locale.
std::string FormatFileNumber(Extended value);

}  // namespace tolvan
