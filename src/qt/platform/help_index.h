// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small full-text index over the help pages: every word of every page,
// built once, searched without regard to letter case. Plain C++; the viewer
// hands it the pages' HTML.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tolvan {

class HelpIndex {
 public:
  // Adds a page under its name (the file name the viewer opens).
  void AddPage(std::string name, std::string_view html);

  // The pages that hold every word of the query, best first: a query word
  // matches a word of a page that begins with it ("calc" finds
  // "calculator"); pages with more matches come first, then contents order.
  // A query without words finds nothing.
  std::vector<std::string> Find(std::string_view query) const;

  std::size_t PageCount() const { return pages_.size(); }

  // The text a reader sees: tags dropped (each one a word break), the
  // contents of <style> and <script> skipped, the entities our pages use
  // decoded.
  static std::string PlainText(std::string_view html);
  // The words of a text in lower case: runs of letters and digits (ASCII and
  // the Latin letters of UTF-8).
  static std::vector<std::string> Words(std::string_view text);

 private:
  struct Hit {
    int page;
    int count;
  };
  std::vector<std::string> pages_;
  std::map<std::string, std::vector<Hit>, std::less<>> words_;
};

}  // namespace tolvan
