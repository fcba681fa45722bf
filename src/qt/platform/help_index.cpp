// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/platform/help_index.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

namespace tolvan {

namespace {

bool StartsWithNoCase(std::string_view text, std::size_t at, std::string_view word) {
  if (text.size() - at < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    char a = text[at + i];
    if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
    if (a != word[i]) return false;
  }
  return true;
}

void AppendUtf8(std::string& out, std::uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x110000) {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// An entity from just after its "&" up to and including its ";": appends
// its text and returns the characters used, or 0 when it is none we know.
std::size_t DecodeEntity(std::string_view s, std::size_t at, std::string& out) {
  std::size_t end = s.find(';', at);
  if (end == std::string_view::npos || end - at > 10) return 0;
  std::string_view name = s.substr(at, end - at);
  static constexpr std::pair<std::string_view, std::uint32_t> kNamed[] = {
      {"amp", '&'},      {"lt", '<'},       {"gt", '>'},       {"quot", '"'},
      {"apos", '\''},    {"nbsp", ' '},     {"times", 0xD7},   {"divide", 0xF7},
      {"minus", 0x2212}, {"ndash", 0x2013}, {"mdash", 0x2014}, {"hellip", 0x2026},
      {"rarr", 0x2192},  {"rsquo", 0x2019}, {"plusmn", 0xB1},  {"deg", 0xB0},
  };
  std::uint32_t code = 0;
  if (!name.empty() && name[0] == '#') {
    bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
    std::string_view digits = name.substr(hex ? 2 : 1);
    if (digits.empty()) return 0;
    for (char c : digits) {
      int v = -1;
      if (c >= '0' && c <= '9') v = c - '0';
      if (hex && c >= 'a' && c <= 'f') v = c - 'a' + 10;
      if (hex && c >= 'A' && c <= 'F') v = c - 'A' + 10;
      if (v < 0 || code > 0x10FFFF) return 0;
      code = code * (hex ? 16 : 10) + static_cast<std::uint32_t>(v);
    }
  } else {
    auto it = std::find_if(std::begin(kNamed), std::end(kNamed),
                           [&](const auto& e) { return e.first == name; });
    if (it == std::end(kNamed)) return 0;
    code = it->second;
  }
  AppendUtf8(out, code == 0xA0 ? ' ' : code);
  return end - at + 1;
}

// The code point of the UTF-8 sequence at `at` and its length (1 for a
// stray byte, which is then no letter).
std::pair<std::uint32_t, std::size_t> DecodeUtf8(std::string_view s, std::size_t at) {
  auto b = static_cast<unsigned char>(s[at]);
  if (b < 0x80) return {b, 1};
  std::size_t n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
  if (n == 1 || at + n > s.size()) return {0xFFFD, 1};
  std::uint32_t c = b & (0x3F >> (n - 1));
  for (std::size_t i = 1; i < n; ++i) {
    auto next = static_cast<unsigned char>(s[at + i]);
    if ((next & 0xC0) != 0x80) return {0xFFFD, 1};
    c = (c << 6) | (next & 0x3F);
  }
  return {c, n};
}

// Latin letters beyond ASCII, folded to small letters where Latin-1 has
// them; 0 for anything that is no letter.
std::uint32_t FoldedLatinLetter(std::uint32_t c) {
  if (c == 0xD7 || c == 0xF7) return 0;  // × and ÷
  if (c >= 0xC0 && c <= 0xDE) return c + 0x20;
  if (c >= 0xDF && c <= 0x24F) return c;
  return 0;
}

// Calls out(word, parts) for each word of a text: the word in lower case,
// and where it joins capitalised parts ("FollowDaylightSaving"), those parts;
// otherwise no parts.
template <typename Out>
void ForEachWord(std::string_view text, Out out) {
  std::string word;
  std::vector<std::size_t> joins;  // where a small letter meets a capital
  bool lastSmall = false;
  auto finish = [&] {
    if (word.empty()) return;
    std::vector<std::string> parts;
    if (!joins.empty()) {
      std::size_t from = 0;
      for (std::size_t at : joins) {
        parts.push_back(word.substr(from, at - from));
        from = at;
      }
      parts.push_back(word.substr(from));
    }
    out(word, parts);
    word.clear();
    joins.clear();
  };
  std::size_t i = 0;
  while (i < text.size()) {
    auto [code, length] = DecodeUtf8(text, i);
    i += length;
    if ((code >= '0' && code <= '9') || (code >= 'a' && code <= 'z')) {
      word += static_cast<char>(code);
      lastSmall = code >= 'a';
    } else if (code >= 'A' && code <= 'Z') {
      if (lastSmall) joins.push_back(word.size());
      word += static_cast<char>(code - 'A' + 'a');
      lastSmall = false;
    } else if (std::uint32_t letter = code >= 0x80 ? FoldedLatinLetter(code) : 0) {
      AppendUtf8(word, letter);
      lastSmall = false;
    } else {
      finish();
      lastSmall = false;
    }
  }
  finish();
}

bool EndsWith(std::string_view s, std::string_view end) {
  return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

bool IsVowel(char c) {
  return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y';
}

bool HasVowel(std::string_view s) { return std::any_of(s.begin(), s.end(), IsVowel); }

// The help's own words and the words people type for them: each phrase of
// a group stands for the others.
constexpr std::string_view kSynonyms[][4] = {
    {"summer time", "daylight saving", "daylight", "dst"},
    {"time zone", "timezone", "", ""},
    {"delete", "remove", "erase", ""},
    {"exchange rate", "currency rate", "", ""},
};

// What an occurrence counts in each part of a page.
constexpr double kTitleWeight = 10;
constexpr double kHeadingWeight = 4;
constexpr double kBoldWeight = 3;
// What a title wholly made of the query's words adds (a part of it for a
// title partly made of them): "User levels" before "Importing user levels".
constexpr double kWholeTitleWeight = 20;

// What the mentions of a word or phrase count: those in the title, the
// headings and in bold by their weights (named), those in the text less for
// each further one, so that a long page does not win by its length alone.
double Mentions(double named, int inText) { return named + 2 * std::log2(1.0 + inText); }

// Words that say nothing of a title's subject.
bool IsSmallWord(std::string_view w) {
  static constexpr std::string_view kSmall[] = {"a",  "an", "and", "at",  "by", "for", "in",
                                                "of", "on", "or",  "the", "to", "up",  "when"};
  return std::find(std::begin(kSmall), std::end(kSmall), w) != std::end(kSmall);
}

}  // namespace

std::string HelpIndex::PlainText(std::string_view html) {
  std::string out;
  out.reserve(html.size());
  std::size_t i = 0;
  while (i < html.size()) {
    char c = html[i];
    if (c == '<') {
      // Skip the elements whose contents are not text.
      for (std::string_view skipped : {std::string_view("style"), std::string_view("script")}) {
        if (StartsWithNoCase(html, i + 1, skipped)) {
          std::string closing = "</" + std::string(skipped);
          std::size_t end = i;
          while ((end = html.find("</", end + 1)) != std::string_view::npos &&
                 !StartsWithNoCase(html, end, closing)) {
          }
          i = end == std::string_view::npos ? html.size() : end;
          break;
        }
      }
      std::size_t close = html.find('>', i);
      i = close == std::string_view::npos ? html.size() : close + 1;
      out += ' ';
    } else if (c == '&') {
      std::size_t used = DecodeEntity(html, i + 1, out);
      if (used == 0) out += '&';
      i += used + 1;
    } else {
      out += (c == '\n' || c == '\r' || c == '\t') ? ' ' : c;
      ++i;
    }
  }
  return out;
}

std::vector<std::string> HelpIndex::Words(std::string_view text) {
  std::vector<std::string> words;
  ForEachWord(text, [&](const std::string& word, const std::vector<std::string>&) {
    words.push_back(word);
  });
  return words;
}

std::string HelpIndex::Stem(std::string_view word) {
  std::string s(word);
  if (s.size() <= 3) return s;
  // Plurals.
  if (EndsWith(s, "ies") || EndsWith(s, "ied")) {
    s.replace(s.size() - 3, 3, "y");
  } else if (EndsWith(s, "sses")) {
    s.erase(s.size() - 2);
  } else if (EndsWith(s, "xes") || EndsWith(s, "ches") || EndsWith(s, "shes") ||
             EndsWith(s, "zes")) {
    s.erase(s.size() - 2);
  } else if (EndsWith(s, "s") && !EndsWith(s, "ss") && !EndsWith(s, "us") && !EndsWith(s, "is")) {
    s.erase(s.size() - 1);
  }
  // -ed and -ing, when what is left still has a vowel ("need" and "thing"
  // keep theirs); a doubled last letter goes with them ("stopped").
  std::size_t cut = 0;
  if (EndsWith(s, "ing")) cut = 3;
  if (EndsWith(s, "ed") && !EndsWith(s, "eed")) cut = 2;
  if (cut != 0 && s.size() - cut >= 2 && HasVowel(s.substr(0, s.size() - cut))) {
    s.erase(s.size() - cut);
    const std::size_t n = s.size();
    if (n >= 4 && s[n - 1] == s[n - 2] && !IsVowel(s[n - 1]) && s[n - 1] != 'l' &&
        s[n - 1] != 's' && s[n - 1] != 'z') {
      s.erase(n - 1);
    }
  }
  // A final e ("type" as "typ", like "typing").
  if (s.size() > 3 && s.back() == 'e') s.pop_back();
  return s;
}

struct HelpIndex::Term {
  std::string word, stem;
};

void HelpIndex::AddPage(std::string name, std::string_view html) {
  Page page{std::move(name), {}};
  Part base = Part::Text;  // the title, a heading or the text
  bool bold = false;
  bool newRun = true;
  auto addText = [&](std::string_view chunk) {
    const Part part = base == Part::Text && bold ? Part::Bold : base;
    bool first = newRun;
    newRun = false;
    ForEachWord(
        PlainText(chunk), [&](const std::string& word, const std::vector<std::string>& parts) {
          auto add = [&](const std::string& w, const std::string& whole) {
            Token t{w, Stem(w), whole, whole.empty() ? std::string() : Stem(whole), part, first};
            page.tokens.push_back(std::move(t));
            first = false;
          };
          if (parts.empty()) {
            add(word, {});
          } else {
            for (std::size_t k = 0; k < parts.size(); ++k)
              add(parts[k], k == 0 ? word : std::string());
          }
        });
  };
  // The title and the headings apart from the text, each its own run of
  // words: a boundary at each of their tags; bold text (<b>, <strong>) within
  // the text's run.
  auto named = [&](std::size_t at, std::string_view tag) {
    const std::size_t end = at + tag.size();
    return StartsWithNoCase(html, at, tag) &&
           (end >= html.size() || !std::isalnum(static_cast<unsigned char>(html[end])));
  };
  std::size_t from = 0;
  for (std::size_t at = html.find('<'); at != std::string_view::npos; at = html.find('<', at + 1)) {
    std::size_t n = at + 1;
    const bool closing = n < html.size() && html[n] == '/';
    if (closing) ++n;
    const bool heading = n + 1 < html.size() && (html[n] == 'h' || html[n] == 'H') &&
                         html[n + 1] >= '1' && html[n + 1] <= '6';
    if (!named(n, "title") && !heading && !named(n, "b") && !named(n, "strong")) continue;
    addText(html.substr(from, at - from));
    from = at;
    if (named(n, "title") || heading) {
      base = closing ? Part::Text : named(n, "title") ? Part::Title : Part::Heading;
      newRun = true;
    } else {
      bold = !closing;
    }
  }
  addText(html.substr(from));
  pages_.push_back(std::move(page));
}

std::vector<HelpIndex::Concept> HelpIndex::Concepts(std::string_view query) {
  // A word joined from capitalised parts stands alone: the whole word or
  // its parts one after another.
  std::vector<Term> terms;
  std::vector<std::vector<std::string>> joined;
  ForEachWord(query, [&](const std::string& word, const std::vector<std::string>& parts) {
    terms.push_back({word, Stem(word)});
    joined.push_back(parts);
  });
  auto phraseOf = [](std::string_view text) {
    Phrase phrase;
    for (const std::string& w : Words(text)) phrase.push_back({w, Stem(w)});
    return phrase;
  };
  std::vector<Concept> concepts;
  std::size_t i = 0;
  while (i < terms.size()) {
    if (!joined[i].empty()) {
      Concept c{Phrase{terms[i]}, Phrase{}};
      for (const std::string& p : joined[i]) c.back().push_back({p, Stem(p)});
      concepts.push_back(std::move(c));
      ++i;
      continue;
    }
    // The longest phrase of a synonym group that the query holds here.
    const std::string_view* group = nullptr;
    std::size_t used = 0;
    for (const auto& g : kSynonyms) {
      for (std::string_view text : g) {
        if (text.empty()) continue;
        const Phrase phrase = phraseOf(text);
        if (phrase.size() <= used || i + phrase.size() > terms.size()) continue;
        bool same = true;
        for (std::size_t k = 0; k < phrase.size() && same; ++k) {
          same = terms[i + k].stem == phrase[k].stem;
        }
        if (same) {
          group = g;
          used = phrase.size();
        }
      }
    }
    if (group == nullptr) {
      concepts.push_back({Phrase{terms[i]}});
      ++i;
      continue;
    }
    // As typed first, then what stands for it.
    Concept c{Phrase(terms.begin() + static_cast<std::ptrdiff_t>(i),
                     terms.begin() + static_cast<std::ptrdiff_t>(i + used))};
    for (std::size_t k = 0; k < std::size(kSynonyms[0]); ++k) {
      if (!group[k].empty()) c.push_back(phraseOf(group[k]));
    }
    concepts.push_back(std::move(c));
    i += used;
  }
  return concepts;
}

bool HelpIndex::Matches(const Term& term, const Token& token) {
  auto begins = [](const std::string& word, const std::string& with) {
    return word.compare(0, with.size(), with) == 0;
  };
  return begins(token.word, term.word) || token.stem == term.stem ||
         (!token.whole.empty() && (begins(token.whole, term.word) || token.wholeStem == term.stem));
}

std::size_t HelpIndex::MatchAt(const Concept& c, const std::vector<Token>& tokens, std::size_t at) {
  std::size_t best = 0;
  for (const Phrase& phrase : c) {
    if (phrase.size() <= best || at + phrase.size() > tokens.size()) continue;
    bool all = true;
    for (std::size_t k = 0; k < phrase.size() && all; ++k) {
      // A phrase lies within the title, one heading or the text.
      all = Matches(phrase[k], tokens[at + k]) && (k == 0 || !tokens[at + k].startsRun);
    }
    if (all) best = phrase.size();
  }
  return best;
}

bool HelpIndex::PhraseAt(const std::vector<Concept>& concepts, const std::vector<Token>& tokens,
                         std::size_t at) {
  for (std::size_t k = 0; k < concepts.size(); ++k) {
    if (at >= tokens.size() || (k > 0 && tokens[at].startsRun)) return false;
    const std::size_t used = MatchAt(concepts[k], tokens, at);
    if (used == 0) return false;
    at += used;
  }
  return true;
}

std::vector<std::string> HelpIndex::Find(std::string_view query) const {
  const std::vector<Concept> concepts = Concepts(query);
  if (concepts.empty()) return {};
  auto weight = [](Part part) {
    switch (part) {
      case Part::Title:
        return kTitleWeight;
      case Part::Heading:
        return kHeadingWeight;
      case Part::Bold:
        return kBoldWeight;
      case Part::Text:
        break;
    }
    return 1.0;
  };
  struct Rank {
    std::size_t page;
    double phrase = 0;  // the query's words one after another
    double title = 0;   // how much of the title they make
    double score = 0;   // each word, wherever it stands
  };
  std::vector<Rank> found;
  for (std::size_t p = 0; p < pages_.size(); ++p) {
    const std::vector<Token>& tokens = pages_[p].tokens;
    Rank rank{p};
    bool all = true;
    for (const Concept& c : concepts) {
      double named = 0;
      int mentions = 0;
      for (std::size_t at = 0; at < tokens.size(); ++at) {
        if (MatchAt(c, tokens, at) == 0) continue;
        if (tokens[at].part == Part::Text) {
          ++mentions;
        } else {
          named += weight(tokens[at].part);
        }
      }
      if (named == 0 && mentions == 0) {
        all = false;
        break;
      }
      rank.score += Mentions(named, mentions);
    }
    if (!all) continue;
    // How much of the title the query's words make.
    int titleWords = 0, titleMatched = 0;
    for (std::size_t at = 0; at < tokens.size(); ++at) {
      if (tokens[at].part != Part::Title || IsSmallWord(tokens[at].word)) continue;
      ++titleWords;
      if (std::any_of(concepts.begin(), concepts.end(),
                      [&](const Concept& c) { return MatchAt(c, tokens, at) > 0; })) {
        ++titleMatched;
      }
    }
    if (titleWords > 0) rank.title = kWholeTitleWeight * titleMatched / titleWords;
    if (concepts.size() > 1) {
      double named = 0;
      int mentions = 0;
      for (std::size_t at = 0; at < tokens.size(); ++at) {
        if (!PhraseAt(concepts, tokens, at)) continue;
        if (tokens[at].part == Part::Text) {
          ++mentions;
        } else {
          named += weight(tokens[at].part);
        }
      }
      rank.phrase = Mentions(named, mentions);
    }
    found.push_back(rank);
  }
  std::stable_sort(found.begin(), found.end(), [](const Rank& a, const Rank& b) {
    if ((a.phrase > 0) != (b.phrase > 0)) return a.phrase > 0;
    if (a.phrase + a.title != b.phrase + b.title) return a.phrase + a.title > b.phrase + b.title;
    return a.score > b.score;
  });
  std::vector<std::string> names;
  names.reserve(found.size());
  for (const Rank& r : found) names.push_back(pages_[r.page].name);
  return names;
}

}  // namespace tolvan
