// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help pages and the topic numbers the program opens them by. Plain
// data: the viewer looks pages up here, and tests check that every number
// the program can ask for has a page.
#include <span>
#include <string_view>
#include <vector>

namespace tolvan {

// One topic: the page (a file of the compiled help pages) and, when the
// topic is a part of that page, the anchor that starts it.
struct HelpTopic {
  int topic;
  std::string_view page;
  std::string_view anchor;  // empty: the top of the page
};

// Where the compiled pages live (Qt resource path and URL).
inline constexpr std::string_view HELP_RESOURCE_DIR = ":/help/";
inline constexpr std::string_view HELP_URL_BASE = "qrc:/help/";

inline constexpr std::string_view HELP_CONTENTS_PAGE = "index.html";
inline constexpr std::string_view HELP_USING_PAGE = "using_help.html";

// Every topic number in ascending order.
std::span<const HelpTopic> HelpTopics();
// The same numbers alone.
std::vector<int> HelpTopicNumbers();
// The topic of a number, or null when the program has no page for it.
const HelpTopic* FindHelpTopic(int topic);

// Every page in the order of the contents list, the contents page first.
std::span<const std::string_view> HelpPageFiles();

}  // namespace tolvan
