// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/platform/help_index.h"

#include <algorithm>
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
  std::string word;
  std::size_t i = 0;
  while (i < text.size()) {
    auto [code, length] = DecodeUtf8(text, i);
    i += length;
    if ((code >= '0' && code <= '9') || (code >= 'a' && code <= 'z')) {
      word += static_cast<char>(code);
    } else if (code >= 'A' && code <= 'Z') {
      word += static_cast<char>(code - 'A' + 'a');
    } else if (std::uint32_t letter = code >= 0x80 ? FoldedLatinLetter(code) : 0) {
      AppendUtf8(word, letter);
    } else if (!word.empty()) {
      words.push_back(std::move(word));
      word.clear();
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

void HelpIndex::AddPage(std::string name, std::string_view html) {
  const int page = static_cast<int>(pages_.size());
  pages_.push_back(std::move(name));
  std::map<std::string, int> counts;
  for (std::string& w : Words(PlainText(html))) ++counts[std::move(w)];
  for (auto& [word, count] : counts) words_[word].push_back({page, count});
}

std::vector<std::string> HelpIndex::Find(std::string_view query) const {
  std::vector<std::string> terms = Words(query);
  if (terms.empty()) return {};
  // Per page: how many terms it holds and how often.
  std::vector<int> termsHeld(pages_.size(), 0);
  std::vector<int> score(pages_.size(), 0);
  for (const std::string& term : terms) {
    std::vector<int> hits(pages_.size(), 0);
    for (auto it = words_.lower_bound(term);
         it != words_.end() && it->first.compare(0, term.size(), term) == 0; ++it) {
      for (const Hit& h : it->second) hits[static_cast<std::size_t>(h.page)] += h.count;
    }
    for (std::size_t p = 0; p < pages_.size(); ++p) {
      if (hits[p] > 0) {
        ++termsHeld[p];
        score[p] += hits[p];
      }
    }
  }
  std::vector<int> found;
  for (std::size_t p = 0; p < pages_.size(); ++p) {
    if (termsHeld[p] == static_cast<int>(terms.size())) found.push_back(static_cast<int>(p));
  }
  std::stable_sort(found.begin(), found.end(), [&](int a, int b) {
    return score[static_cast<std::size_t>(a)] > score[static_cast<std::size_t>(b)];
  });
  std::vector<std::string> names;
  names.reserve(found.size());
  for (int p : found) names.push_back(pages_[static_cast<std::size_t>(p)]);
  return names;
}

}  // namespace tolvan
