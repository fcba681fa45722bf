// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a typed question: its value, the split of its words into two unit
// phrases, the category both share, and the answer as the window shows it.
#include "core/find/question.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "core/engine/engine.h"
#include "core/numtext/number_format.h"
#include "core/numtext/number_input.h"
#include "core/window/list_entry.h"
#include "core/window/live_rules.h"

namespace tolvan {
namespace {

// More words than this are not a question of two units.
constexpr std::size_t MAX_WORDS = 12;
// Candidates named in a refusal's reason (all of them are in `candidates`).
constexpr std::size_t NAMED_CANDIDATES = 8;

bool IsAsciiSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAsciiAlnum(char c) { return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Question marks and spaces are stripped from the end in any mix, so "km ?" leaves "km".
std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsAsciiSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && (IsAsciiSpace(s.back()) || s.back() == '?')) s.remove_suffix(1);
  return s;
}

// Only A-Z are folded; other bytes, such as those of the arrow, must match exactly.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

bool IsSeparator(std::string_view word) {
  for (std::string_view s : {"to", "in", "into", "as", "=", "->", "\xE2\x86\x92"}) {
    if (EqualsIgnoringCase(word, s)) return true;
  }
  return false;
}

// The words of `text` at white space; "=", "->" and "→" are words of their
// own even without spaces around them.
std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  auto flush = [&] {
    if (!word.empty()) words.push_back(std::move(word));
    // A moved-from string has unspecified contents, so it is cleared before the next word is
    // collected.
    word.clear();
  };
  for (std::size_t i = 0; i < text.size();) {
    const std::string_view rest = text.substr(i);
    std::size_t mark = 0;
    // Marks are matched at the current position, so "mi->km" gives "mi", "->" and "km", while a
    // lone hyphen stays inside its word.
    if (rest.front() == '=') mark = 1;
    if (rest.starts_with("->")) mark = 2;
    if (rest.starts_with("\xE2\x86\x92")) mark = 3;
    if (mark > 0) {
      flush();
      words.emplace_back(rest.substr(0, mark));
      i += mark;
    } else if (IsAsciiSpace(rest.front())) {
      flush();
      ++i;
    } else {
      word += rest.front();
      ++i;
    }
  }
  flush();
  return words;
}

// Takes the half-open range [from, to), so the same index can end one phrase and begin the next.
std::string Join(const std::vector<std::string>& words, std::size_t from, std::size_t to) {
  std::string out;
  for (std::size_t i = from; i < to; ++i) {
    if (i > from) out += ' ';
    out += words[i];
  }
  return out;
}

// The length of the value at the start of `text` (a sign, digits, ",",
// ".", ":", an exponent), 0 when it starts with no value.
std::size_t ValueLength(std::string_view t) {
  // This only measures how far a value could reach; "1,2:3" is taken whole, and Answer decides
  // whether it is valid.
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
  bool digit = false;
  while (i < t.size()) {
    const char c = t[i];
    if (IsDigit(c)) {
      digit = true;
      ++i;
    } else if (c == '.' || c == ',' || c == ':') {
      ++i;
    } else if ((c == 'e' || c == 'E') && digit) {
      std::size_t j = i + 1;
      if (j < t.size() && (t[j] == '-' || t[j] == '+')) ++j;
      if (j >= t.size() || !IsDigit(t[j])) break;
      i = j;
    } else {
      break;
    }
  }
  // A sign or dot without a digit is no value, so "-km" gives 0.
  return digit ? i : 0;
}

// Lower is better; Read adds up the two phrases' groups to compare readings of the same kind.
int Group(MatchRank r) { return r == MatchRank::ExactCase ? 0 : static_cast<int>(r) - 1; }

std::string Quoted(std::string_view s) { return "'" + std::string(s) + "'"; }

std::string Named(const FoundUnit& u) {
  return u.name + " (" + std::string(CategorySectionName(u.category)) + ")";
}

std::string List(const std::vector<FoundUnit>& units) {
  std::string out;
  for (std::size_t i = 0; i < units.size() && i < NAMED_CANDIDATES; ++i) {
    if (i > 0) out += ", ";
    out += Named(units[i]);
  }
  if (units.size() > NAMED_CANDIDATES) out += ", ...";
  return out;
}

// One way of reading the unit phrases, and what it comes to.
struct Reading {
  // The enumerators stand from best to worst outcome, and Order compares their numbers, so
  // reordering them changes which reading wins.
  enum Kind { Resolved, Ambiguous, TwoCategories, Unknown } kind = Unknown;
  int rankSum = 0;
  bool usedSeparator = false;
  Category category = 0;
  FoundUnit from, to;
  std::string reason;
  std::vector<FoundUnit> candidates;

  // Compared left to right: the kind first, then the closeness of the matches, then the separator.
  // It is negated because false sorts before true, so on a tie the reading that used a separator
  // wins.
  auto Order() const { return std::make_tuple(int(kind), rankSum, !usedSeparator); }
};

// Turns a pair of phrases into one Reading. Ask keeps one Reader for all splits of a question so
// they share the cache; the index and settings are held by reference and must outlive it.
class Reader {
 public:
  Reader(const FindIndex& index, const FindSettings& settings)
      : index_(index), settings_(settings) {}

  Reading Read(const std::string& fromText, const std::string& toText, bool usedSeparator) {
    Reading r;
    r.usedSeparator = usedSeparator;
    // Both are references into cache_. A std::map keeps its elements in place on insertion, so the
    // second lookup does not disturb the first.
    const std::vector<FoundUnit>& a = Matches(fromText);
    const std::vector<FoundUnit>& b = Matches(toText);
    // When both phrases match nothing, the reason names only the first; the kind stays Unknown.
    if (a.empty() || b.empty()) {
      r.reason = "No unit is called " + Quoted(a.empty() ? fromText : toText) + ".";
      return r;
    }
    std::vector<Category> common;
    // A category counts only if each phrase has a match in it. The loop leaves `common` in
    // ascending order, which the front() test below uses.
    for (Category c = 0; c < CATEGORY_COUNT; ++c) {
      auto in = [c](const FoundUnit& u) { return u.category == c; };
      if (std::any_of(a.begin(), a.end(), in) && std::any_of(b.begin(), b.end(), in))
        common.push_back(c);
    }
    if (common.empty()) {
      r.kind = Reading::TwoCategories;
      const FoundUnit& x = Representative(a);
      const FoundUnit& y = Representative(b);
      r.reason = Quoted(x.name) + " is a unit of " + std::string(CategorySectionName(x.category)) +
                 " and " + Quoted(y.name) + " of " + std::string(CategorySectionName(y.category)) +
                 ": only units of one category convert into each other.";
      // The candidates are all matches of the first phrase, then all of the second, so a unit that
      // both match would appear twice.
      r.candidates = a;
      r.candidates.insert(r.candidates.end(), b.begin(), b.end());
      return r;
    }
    // The current view first, then anything before Currency & Commodities.
    if (std::find(common.begin(), common.end(), settings_.currentCategory) != common.end()) {
      // The current category replaces all the others, so a phrase that is ambiguous across
      // categories can still resolve in the open view.
      common = {settings_.currentCategory};
    } else if (common.size() > 1 && common.front() == CURRENCY) {
      common.erase(common.begin());
    }
    // Neither result can be empty, since each category left in `common` has a match on both sides;
    // front() below depends on that.
    std::vector<FoundUnit> x = Narrowed(a, common);
    std::vector<FoundUnit> y = Narrowed(b, common);
    r.rankSum = Group(x.front().rank) + Group(y.front().rank);
    // A phrase is open when several units remain, or when its only match lies inside a longer
    // name, which is offered as a guess and not converted.
    const bool xOpen = x.size() > 1 || x.front().rank == MatchRank::Inside;
    const bool yOpen = y.size() > 1 || y.front().rank == MatchRank::Inside;
    if (xOpen || yOpen) {
      r.kind = Reading::Ambiguous;
      // If both phrases are open, only the first is reported; the second can come up once that one
      // is settled.
      r.candidates = xOpen ? x : y;
      const std::string& phrase = xOpen ? fromText : toText;
      r.reason = r.candidates.size() == 1
                     ? Quoted(phrase) + " only appears inside a name: did you mean " +
                           Named(r.candidates.front()) + "?"
                     : Quoted(phrase) + " could be any of " + std::to_string(r.candidates.size()) +
                           " units: " + List(r.candidates) + ".";
      return r;
    }
    r.kind = Reading::Resolved;
    r.category = common.front();
    r.from = x.front();
    r.to = y.front();
    return r;
  }

 private:
  const std::vector<FoundUnit>& Matches(const std::string& text) {
    auto it = cache_.find(text);
    // Different splits repeat the same phrase, so each is looked up once. The phrase alone can be
    // the key because the settings stay fixed for the Reader's life.
    if (it == cache_.end()) it = cache_.emplace(text, index_.BestMatches(text, settings_)).first;
    return it->second;
  }

  // The match a refusal names: one outside Currency & Commodities if any.
  static const FoundUnit& Representative(const std::vector<FoundUnit>& units) {
    for (const FoundUnit& u : units)
      if (u.category != CURRENCY) return u;
    // Every match is in Currency & Commodities; the list must not be empty, which Read checks
    // before calling.
    return units.front();
  }

  // The matches in `categories`; of several, those exact in letter case
  // when there is just one of them.
  static std::vector<FoundUnit> Narrowed(const std::vector<FoundUnit>& units,
                                         const std::vector<Category>& categories) {
    std::vector<FoundUnit> in;
    for (const FoundUnit& u : units) {
      if (std::find(categories.begin(), categories.end(), u.category) != categories.end())
        in.push_back(u);
    }
    if (in.size() > 1) {
      const auto exact = std::count_if(
          in.begin(), in.end(), [](const FoundUnit& u) { return u.rank == MatchRank::ExactCase; });
      // Of three matches with one exact in case, that one remains. With none or two exact, all
      // three stay and the phrase is ambiguous.
      if (exact == 1) {
        std::erase_if(in, [](const FoundUnit& u) { return u.rank != MatchRank::ExactCase; });
      }
    }
    return in;
  }

  const FindIndex& index_;
  const FindSettings& settings_;
  std::map<std::string, std::vector<FoundUnit>> cache_;
};

AskResult Refuse(AskRefusal refusal, std::string reason, std::vector<FoundUnit> candidates = {}) {
  AskResult r;
  r.refusal = refusal;
  r.reason = std::move(reason);
  r.candidates = std::move(candidates);
  return r;
}

constexpr std::string_view EXAMPLE = " (for example: 5 mi to km)";

// The value checked as the window checks what is typed into a side.
AskResult Answer(const Reading& reading, std::string_view value, const ConversionData& data,
                 const AskContext& context) {
  const Category g = reading.category;
  const FoundUnit& from = reading.from;
  const FoundUnit& to = reading.to;
  // Checked before the value, so such a target is refused whatever was typed in front.
  if (IsClockOnlyEntry(g, to.name)) {
    return Refuse(AskRefusal::NoConversion, Quoted(to.name) + " can be converted from, never to.");
  }
  std::string text(value);
  std::string shown;
  if (g == WORLD_TIME) {
    // The clock entry brings its own time: a typed value is replaced, and none is needed.
    if (IsCurrentTimeEntry(from.name)) text = std::string(context.currentTime);
    if (text.empty()) {
      // NoQuestion and not NumberRefused: nothing wrong was typed, a value is just missing, and
      // the dialog then goes on to a name search.
      return Refuse(AskRefusal::NoQuestion,
                    "Type the time of day first (for example: 12:30 London to Tokyo).");
    }
    // The digit test stands apart from validation, so text without any digit is refused whatever
    // the validator says of it.
    if (!ValidateTimeText(text) || std::none_of(text.begin(), text.end(), IsDigit)) {
      return Refuse(AskRefusal::NumberRefused,
                    Quoted(text) +
                        " is not a time of day: hours 0 to 23, then ':' or '.' and two digits "
                        "for the minutes.");
    }
    shown = text;
  } else {
    if (text.empty())
      return Refuse(AskRefusal::NoQuestion,
                    "Type the number to convert first" + std::string(EXAMPLE) + ".");
    // Separators go first, so validation, the length limit and the conversion all work on the bare
    // number.
    text = StripThousandsSeparators(text);
    if (!ValidateNumberText(text, g) || std::none_of(text.begin(), text.end(), IsDigit)) {
      std::string unsigned_ = text;
      std::erase(unsigned_, '-');
      // This message appears only when the minus is the sole problem: for "-5" the text changes
      // and "5" passes, while text that is invalid without its minus gets the general refusal.
      if (g == CURRENCY && unsigned_ != text && ValidateNumberText(unsigned_, CURRENCY)) {
        return Refuse(AskRefusal::NumberRefused,
                      "Currency & Commodities takes no minus sign: money amounts and their "
                      "rates are never negative.");
      }
      return Refuse(AskRefusal::NumberRefused, Quoted(value) + " is not a number.");
    }
    if (text.size() > static_cast<std::size_t>(NUMBER_EDIT_LIMIT)) {
      return Refuse(AskRefusal::NumberRefused, Quoted(value) + " is longer than the " +
                                                   std::to_string(NUMBER_EDIT_LIMIT) +
                                                   " characters a value may have.");
    }
    // Separators are put back only for display; the conversion below still gets `text`.
    shown = context.display.commas ? InsertThousandsSeparators(text) : text;
  }
  // A converter of its own: the window's engine state (last pair, recent
  // list, clock timer) is not touched.
  EngineState engine;
  EngineConverter converter(data, engine,
                            ConvertContext{g, context.find.currentLevel, nullptr, MAIN_WINDOW});
  std::optional<std::string> result =
      ConvertedText(text, from.name, to.name, g, context.display, converter);
  if (!result) {
    return Refuse(AskRefusal::NoConversion, "No conversion links " + Quoted(from.name) + " and " +
                                                Quoted(to.name) + ": the window shows None.");
  }
  AskResult r;
  // The answer is built inside the result. Its presence is what callers test, so `refusal` is left
  // at its default.
  AskAnswer& a = r.answer.emplace();
  a.category = g;
  a.from = from;
  a.to = to;
  a.valueText = shown;
  a.resultText = *result;
  a.text = shown + " " + from.name + " = " + *result + " " + to.name;
  return r;
}

}  // namespace

AskResult Ask(std::string_view question, const ConversionData& data, const FindIndex& index,
              const AskContext& context) {
  // `text` and `value` are views into the caller's string; the words and phrases made from them
  // below are copies.
  std::string_view text = Trim(question);
  std::string_view value;
  std::string signPhrase;  // a unit sign written before the value ("€100")
  if (const std::size_t n = ValueLength(text); n > 0) {
    value = text.substr(0, n);
    text.remove_prefix(n);
  } else {
    std::size_t end = 0;
    while (end < text.size() && !IsAsciiSpace(text[end])) ++end;
    const std::string_view first = text.substr(0, end);
    // Tries each split of the first word into a sign and a value, byte by byte. "€100" splits at
    // 3, after the sign's three bytes, since no value starts at the bytes inside it.
    for (std::size_t p = 1; p < first.size(); ++p) {
      const std::size_t n2 = ValueLength(first.substr(p));
      const std::string_view sign = first.substr(0, p);
      // One character that is not a letter, digit, '-', '+' or '.' is enough, so "US$100" has a
      // sign but "m2" does not.
      const bool isSign = std::any_of(sign.begin(), sign.end(), [](char c) {
        return !IsAsciiAlnum(c) && c != '-' && c != '+' && c != '.';
      });
      // The value must reach the end of the word, so "€100km" is not taken apart.
      if (n2 > 0 && p + n2 == first.size() && isSign) {
        signPhrase = std::string(sign);
        value = first.substr(p);
        text.remove_prefix(end);
        break;
      }
    }
  }
  // With no value found, the whole text goes on as words, and Answer asks for a number if they
  // resolve to two units.
  const std::vector<std::string> words = Words(text);
  if (words.size() > MAX_WORDS) {
    return Refuse(AskRefusal::NoQuestion,
                  "A question is a value and two units" + std::string(EXAMPLE) + ".");
  }
  Reader reader(index, context.find);
  std::optional<Reading> best;
  auto consider = [&](Reading r) {
    // The comparison is strict, so of equal readings the earliest split is kept.
    if (!best || r.Order() < best->Order()) best = std::move(r);
  };
  const std::size_t n = words.size();
  if (!signPhrase.empty()) {
    // The sign is already the first phrase, so the words give only the second. "€100 to USD" is
    // read as "USD", and also as "to USD" in case the separator belongs to a name.
    if (n >= 2 && IsSeparator(words[0])) consider(reader.Read(signPhrase, Join(words, 1, n), true));
    if (n >= 1) consider(reader.Read(signPhrase, Join(words, 0, n), false));
  } else {
    // Every split is tried, because names can have several words. For "nautical mile to km", i = 2
    // gives "nautical mile" and "km" through the separator; i = 1 and i = 3 give phrases such as
    // "mile to km" that should match worse.
    for (std::size_t i = 1; i < n; ++i) {
      const std::string from = Join(words, 0, i);
      // A separator needs a word after it. In "mi to" it has none, so "to" is read only as a unit
      // phrase.
      if (IsSeparator(words[i]) && i + 1 < n)
        consider(reader.Read(from, Join(words, i + 1, n), true));
      // The separator word is also tried as part of the second phrase, since a word like "in" may
      // itself be a unit's symbol.
      consider(reader.Read(from, Join(words, i, n), false));
    }
  }
  // Nothing was read: there were fewer than two words, or no word after a sign.
  if (!best) {
    return Refuse(AskRefusal::NoQuestion,
                  "Type a value, the unit it is in and the unit to convert it to" +
                      std::string(EXAMPLE) + ".");
  }
  switch (best->kind) {
    case Reading::Resolved:
      // `value` may still be empty here; Answer refuses that unless the first unit is the clock
      // entry.
      return Answer(*best, value, data, context);
    case Reading::Ambiguous:
      return Refuse(AskRefusal::Ambiguous, best->reason, std::move(best->candidates));
    case Reading::TwoCategories:
      return Refuse(AskRefusal::TwoCategories, best->reason, std::move(best->candidates));
    case Reading::Unknown:
      break;
  }
  return Refuse(AskRefusal::UnknownUnit, best->reason);
}

}  // namespace tolvan
