// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/platform/help_topics.h"

#include <algorithm>

namespace tolvan {

namespace {

// Topic numbers as the windows set them: the main window and its menus, the
// editing dialogs and the pages of the Guidesters, the import and export
// commands, the World Time and exchange-rate commands (120, 121), Find Unit
// (122). 0 is the
// topic before anything has set one.
constexpr HelpTopic kTopics[] = {
    {0, "main_window.html", ""},
    {4, "edit_conversion.html", ""},
    {5, "preferences.html", ""},
    {8, "copy_paste.html", ""},
    {9, "calculator.html", "keys"},
    {12, "user_levels.html", ""},
    {15, "main_window.html", ""},
    {22, "import_user_levels.html", ""},
    {40, "quick_edit.html", ""},
    {43, "edit_user_levels.html", ""},
    {46, "add_conversion.html", ""},
    {47, "delete_conversion.html", ""},
    {60, "add_conversion.html", "page1"},
    {62, "add_conversion.html", "page2"},
    {63, "add_conversion.html", "page3"},
    {64, "categories.html", ""},
    {65, "add_conversion.html", "page4"},
    {66, "import.html", ""},
    {67, "export.html", ""},
    {80, "file_menu.html", ""},
    {82, "edit_menu.html", ""},
    {83, "categories.html", "menu"},
    {86, "view_menu.html", ""},
    {87, "help_menu.html", ""},
    {91, "delete_conversion.html", "page1"},
    {92, "delete_conversion.html", "page3"},
    {93, "delete_conversion.html", "page2"},
    {94, "edit_conversion.html", "page1"},
    {95, "edit_conversion.html", "page2"},
    {96, "edit_conversion.html", "page3"},
    {108, "export_user_levels.html", ""},
    {120, "update_world_time.html", ""},
    {121, "exchange_rates.html", ""},
    {122, "find_unit.html", ""},
};

// The contents list: first how to start and the main window, then the
// menus in menu-bar order with the dialogs they open, then the reference
// pages.
constexpr std::string_view kPages[] = {
    "index.html",
    "getting_started.html",
    "main_window.html",
    "categories.html",
    "user_levels.html",
    "world_time.html",
    "none.html",
    "calculator.html",
    "file_menu.html",
    "import.html",
    "import_user_levels.html",
    "export.html",
    "export_user_levels.html",
    "exchange_rates.html",
    "preferences.html",
    "recent.html",
    "edit_menu.html",
    "copy_paste.html",
    "find_unit.html",
    "quick_edit.html",
    "guidesters.html",
    "add_conversion.html",
    "edit_conversion.html",
    "delete_conversion.html",
    "edit_user_levels.html",
    "update_world_time.html",
    "follow_daylight_saving.html",
    "view_menu.html",
    "show_full.html",
    "help_menu.html",
    "keyboard.html",
    "file_formats.html",
    "files.html",
    "using_help.html",
};

}  // namespace

std::span<const HelpTopic> HelpTopics() { return kTopics; }

std::vector<int> HelpTopicNumbers() {
  std::vector<int> numbers;
  numbers.reserve(std::size(kTopics));
  for (const HelpTopic& t : kTopics) numbers.push_back(t.topic);
  return numbers;
}

const HelpTopic* FindHelpTopic(int topic) {
  auto it = std::lower_bound(std::begin(kTopics), std::end(kTopics), topic,
                             [](const HelpTopic& t, int n) { return t.topic < n; });
  if (it == std::end(kTopics) || it->topic != topic) return nullptr;
  return &*it;
}

std::span<const std::string_view> HelpPageFiles() { return kPages; }

}  // namespace tolvan
