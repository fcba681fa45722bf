// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small full-text index over the help pages, built once and searched
// without regard to letter case. Plain C++; the viewer hands it the pages'
// HTML.
//
// A query word finds a word of a page that begins with it ("calc" finds
// "calculator") or that has the same stem ("copies", "copying" and "copied"
// find "copy"); a word joined from capitalised parts is also its parts
// ("FollowDaylightSaving": follow, daylight, saving). A few words people type
// stand for the help's own words (daylight saving for summer time). The
// words of the title count most, then those of the headings, then bold
// ones, then the rest of the text.
#include <string>
#include <string_view>
#include <vector>

namespace tolvan {

class HelpIndex {
 public:
  // Adds a page under its name (the file name the viewer opens).
  void AddPage(std::string name, std::string_view html);

  // The pages that hold every word of the query (or a word it stands for),
  // best first: the pages that hold the query's words one after another, as
  // a phrase, before the others; within each, those that hold the phrase
  // most (its mentions weighed by where they stand) and whose title the
  // query's words make most of, then those that hold the words most, then
  // contents order. A query without words finds nothing.
  std::vector<std::string> Find(std::string_view query) const;

  std::size_t PageCount() const { return pages_.size(); }

  // The text a reader sees: tags dropped (each one a word break), the
  // contents of <style> and <script> skipped, the entities our pages use
  // decoded.
  static std::string PlainText(std::string_view html);
  // The words of a text in lower case: runs of letters and digits (ASCII and
  // the Latin letters of UTF-8).
  static std::vector<std::string> Words(std::string_view text);
  // The stem of a word in lower case, a light English one: plural -s, -es,
  // -ies, the endings -ed and -ing, and a final e go ("categories" and
  // "category" give "category", "typing", "typed" and "type" give "typ").
  static std::string Stem(std::string_view word);

 private:
  // Where a word stands on a page.
  enum class Part { Title, Heading, Bold, Text };
  struct Token {
    std::string word;  // as written, in lower case
    std::string stem;  // Stem(word)
    // For the first part of a word joined from parts: the whole word.
    std::string whole, wholeStem;
    Part part = Part::Text;
    bool startsRun = false;  // the first word of the title, a heading or a text run
  };
  struct Term;
  using Phrase = std::vector<Term>;
  // A word of the query, or a phrase of a synonym group, with the phrases
  // that stand for it.
  using Concept = std::vector<Phrase>;
  static std::vector<Concept> Concepts(std::string_view query);
  static bool Matches(const Term& term, const Token& token);
  // The length of an alternative of c that begins at tokens[at], or 0.
  static std::size_t MatchAt(const Concept& c, const std::vector<Token>& tokens, std::size_t at);
  // Whether the concepts follow one another from tokens[at], within one run.
  static bool PhraseAt(const std::vector<Concept>& concepts, const std::vector<Token>& tokens,
                       std::size_t at);

  struct Page {
    std::string name;
    std::vector<Token> tokens;
  };
  std::vector<Page> pages_;
};

}  // namespace tolvan
