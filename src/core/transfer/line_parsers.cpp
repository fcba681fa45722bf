// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/transfer/line_parsers.h"

#include <string>

#include "core/numtext/number_format.h"
#include "core/numtext/number_input.h"
#include "core/transfer/text_format.h"

namespace tolvan {
namespace {

// Reading position within one line; never reads past the line's end.
class Cursor {
 public:
  explicit Cursor(std::string_view line) : line_(line) {}
  // The character at `k`, or -1 beyond the end of the line.
  int At(std::size_t k) const {
    return k < line_.size() ? static_cast<unsigned char>(line_[k]) : -1;
  }
  int Here() const { return At(pos_); }
  bool AtEnd() const { return pos_ >= line_.size(); }
  std::size_t Pos() const { return pos_; }
  void Skip(std::size_t n) { pos_ = (line_.size() - pos_ > n) ? pos_ + n : line_.size(); }

 private:
  std::string_view line_;
  std::size_t pos_ = 0;
};

struct NameFaults {
  int tooLong, invalid, noName;
  std::string_view tooLongText, invalidText, noNameText;
};

// Reads a quoted or bare name from the cursor. A quoted name runs to the
// next double quote, a bare one to the next comma. On success the cursor is
// left on the end marker and `quoted` tells which it was.
LineFault ReadName(Cursor& c, const NameFaults& f, char* out, bool& quoted) {
  quoted = c.Here() == '"';
  if (quoted) c.Skip(1);
  const int end = quoted ? '"' : ',';
  std::size_t n = 0;
  bool ended = false;
  while (!c.AtEnd()) {
    int ch = c.Here();
    if (ch == end) {
      ended = true;
      break;
    }
    if (n == MAX_FIELD_CHARS) return {f.tooLong, f.tooLongText};
    if (!quoted && ch == '"') return {f.invalid, f.invalidText};
    out[n++] = static_cast<char>(ch);
    c.Skip(1);
  }
  if (n == 0 || !ended) return {f.noName, f.noNameText};
  return {};
}

struct NumberFaults {
  int tooLong, invalid, empty;
  std::string_view tooLongText, invalidText;
};

// Reads a number up to `end` (or the end of the line), checking every
// beginning of it as it grows.
LineFault ReadNumber(Cursor& c, int end, Category category, const NumberFaults& f,
                     Extended& value) {
  std::string text;
  while (!c.AtEnd() && c.Here() != end) {
    if (text.size() == MAX_FIELD_CHARS) return {f.tooLong, f.tooLongText};
    text += static_cast<char>(c.Here());
    if (!ValidateNumberText(text, category)) return {f.invalid, f.invalidText};
    c.Skip(1);
  }
  if (text.empty()) return {f.empty, f.invalidText};
  value = ReadNumberText(text);
  return {};
}

constexpr std::string_view SECOND_STARTS_WITH_SPACE = "Second unit name can not start with a space";
constexpr std::string_view NUMBER_SPACE = "Numbers can not contain a space";

}  // namespace

ParsedConversion ParseConversionLine(std::string_view line, Category category) {
  ParsedConversion r;
  ConversionRecord& rec = r.record;
  Cursor c(line);
  auto fail = [&](LineFault f) {
    r.fault = f;
    return r;
  };

  if (c.Here() == ' ') return fail({1, "First unit name can not start with a space"});
  bool quoted = false;
  if (auto f = ReadName(c,
                        {2, 3, 4, "First unit name is too long",
                         "First unit name contains invalid characters", "First unit has no name"},
                        rec.from, quoted))
    return fail(f);
  // The cursor is on the closing quote or the comma.
  if (c.At(c.Pos() + 1) == ' ') return fail({5, SECOND_STARTS_WITH_SPACE});
  c.Skip(quoted ? 2 : 1);  // a closing quote takes the character after it along, unseen
  // The second name's first character, inside its quotes or bare.
  if (c.At(c.Here() == '"' ? c.Pos() + 1 : c.Pos()) == ' ')
    return fail({6, SECOND_STARTS_WITH_SPACE});
  if (auto f = ReadName(c,
                        {7, 8, 9, "Second unit name is too long",
                         "Second unit name contains invalid characters", "Second unit has no name"},
                        rec.to, quoted))
    return fail(f);
  c.Skip(quoted ? 2 : 1);

  const bool currency = category == CURRENCY;
  const bool worldTime = category == WORLD_TIME;
  rec.rate = 1;
  rec.offset = 0;
  if (!worldTime) {
    if (c.Here() == ' ') return fail({10, NUMBER_SPACE});
    NumberFaults nf =
        currency ? NumberFaults{11, 12, 13, "Number is too long", "Number has an invalid value"}
                 : NumberFaults{11, 12, 13, "First number is too long",
                                "First number has an invalid value"};
    if (auto f = ReadNumber(c, ',', category, nf, rec.rate)) return fail(f);
    if (currency) return r;  // whatever follows the rate's comma is ignored
    c.Skip(1);
  }
  if (c.Here() == ' ') return fail({14, NUMBER_SPACE});
  NumberFaults nf =
      worldTime ? NumberFaults{15, 16, 17, "Number is too long", "Number has an invalid value"}
                : NumberFaults{15, 16, 17, "Second number is too long",
                               "Second number has an invalid value"};
  if (auto f = ReadNumber(c, ' ', category, nf, rec.offset)) return fail(f);
  return r;  // whatever follows a space after the offset is ignored
}

ParsedUnitLevels ParseUserLevelLine(std::string_view line) {
  ParsedUnitLevels r;
  Cursor c(line);
  auto fail = [&](LineFault f) {
    r.fault = f;
    return r;
  };

  if (c.Here() == ' ') return fail({1, "Unit name can not start with a space"});
  bool quoted = false;
  if (auto f = ReadName(c,
                        {2, 3, 4, "Unit name is too long", "Unit name contains invalid characters",
                         "Unit has no name"},
                        r.record.name, quoted))
    return fail(f);
  if (c.At(c.Pos() + 1) == ' ') return fail({5, "User level can not start with a space"});
  if (quoted) c.Skip(1);  // a bare name's comma is the first entry's comma

  // Entries of two characters each: "," and a digit 1..4, at most four.
  const std::size_t first = c.Pos();
  while (!c.AtEnd()) {
    if (c.Pos() >= first + 8) return fail({6, "User level information is too long"});
    int digit = c.At(c.Pos() + 1);
    if (c.Here() != ',' || digit < '1' || digit > '4')
      return fail({7, "User level information is invalid value"});
    r.record.levels |= static_cast<LevelMask>(1u << (digit - '1'));
    c.Skip(2);
  }
  return r;
}

}  // namespace tolvan
