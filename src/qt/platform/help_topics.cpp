// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/platform/help_topics.h"

#include <algorithm>

#include "core/platform/help_topics.h"

namespace tolvan {

namespace {

// The page of every topic the windows set (core/platform/help_topics.h), in
// ascending order of their numbers: the main window and its menus, the
// editing dialogs and the pages of the wizards, the import and export
// commands, the World Time and exchange-rate commands, Find Unit.
constexpr HelpTopic kTopics[] = {
    {topic::AT_START, "main_window.html", ""},
    {topic::EDIT_CONVERSION, "edit_conversion.html", ""},
    {topic::PREFERENCES, "preferences.html", ""},
    {topic::COPY_PASTE, "copy_paste.html", ""},
    {topic::CALCULATOR_KEY, "calculator.html", "keys"},
    {topic::LEVEL_PICTURE, "user_levels.html", ""},
    {topic::MAIN_CONTROL, "main_window.html", ""},
    {topic::IMPORT_USER_LEVELS, "import_user_levels.html", ""},
    {topic::QUICK_EDIT, "quick_edit.html", ""},
    {topic::EDIT_USER_LEVELS, "edit_user_levels.html", ""},
    {topic::NEW_CONVERSION, "add_conversion.html", ""},
    {topic::DELETE_CONVERSION, "delete_conversion.html", ""},
    {topic::ADD_CATEGORY_PAGE, "add_conversion.html", "page1"},
    {topic::ADD_NEW_UNIT_PAGE, "add_conversion.html", "page2"},
    {topic::ADD_EXISTING_UNIT_PAGE, "add_conversion.html", "page3"},
    {topic::CATEGORY_PICTURE, "categories.html", ""},
    {topic::ADD_RATE_PAGE, "add_conversion.html", "page4"},
    {topic::IMPORT, "import.html", ""},
    {topic::EXPORT, "export.html", ""},
    {topic::FILE_MENU, "file_menu.html", ""},
    {topic::EDIT_MENU, "edit_menu.html", ""},
    {topic::CATEGORY_MENU, "categories.html", "menu"},
    {topic::VIEW_MENU, "view_menu.html", ""},
    {topic::HELP_MENU, "help_menu.html", ""},
    {topic::DELETE_CATEGORY_PAGE, "delete_conversion.html", "page1"},
    {topic::DELETE_CONFIRMATION_PAGE, "delete_conversion.html", "page3"},
    {topic::DELETE_CONVERSION_PAGE, "delete_conversion.html", "page2"},
    {topic::EDIT_CATEGORY_PAGE, "edit_conversion.html", "page1"},
    {topic::EDIT_CONVERSION_PAGE, "edit_conversion.html", "page2"},
    {topic::EDIT_RATE_PAGE, "edit_conversion.html", "page3"},
    {topic::EXPORT_USER_LEVELS, "export_user_levels.html", ""},
    {topic::UPDATE_WORLD_TIME, "update_world_time.html", ""},
    {topic::EXCHANGE_RATES, "exchange_rates.html", ""},
    {topic::UPDATE_EXCHANGE_RATES, "update_exchange_rates.html", ""},
    {topic::FIND_UNIT, "find_unit.html", ""},
};
// The check runs at compile time, so a row added out of place stops the build instead of making
// some numbers impossible to find. Two neighbouring rows with equal numbers would still pass; the
// lookup would then give the first of them.
static_assert(std::is_sorted(std::begin(kTopics), std::end(kTopics),
                             [](const HelpTopic& a, const HelpTopic& b) {
                               return a.topic < b.topic;
                             }),
              "FindHelpTopic looks the numbers up in ascending order");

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
    "update_exchange_rates.html",
    "automatic_rates.html",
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

// The span views the constant table itself and copies nothing, so it and the pointers taken from
// it stay valid for the whole run.
std::span<const HelpTopic> HelpTopics() { return kTopics; }

// Builds a new vector on each call, in the table's row order, which the check above keeps
// ascending.
std::vector<int> HelpTopicNumbers() {
  std::vector<int> numbers;
  numbers.reserve(std::size(kTopics));
  for (const HelpTopic& t : kTopics) numbers.push_back(t.topic);
  return numbers;
}

// Returns a pointer into the constant table: the caller doesn't own it and may keep it.
const HelpTopic* FindHelpTopic(int topic) {
  // A binary search for the first row whose number is not below the one asked for. If the rows
  // were numbered 10, 20 and 30, asking for 20 would stop at 20, asking for 25 at 30, and asking
  // for 40 at the end.
  auto it = std::lower_bound(std::begin(kTopics), std::end(kTopics), topic,
                             [](const HelpTopic& t, int n) { return t.topic < n; });
  // The end is tested first because there is no row there to read. The second test turns away a
  // number that falls in a gap between rows, where the search stops at the next higher one.
  if (it == std::end(kTopics) || it->topic != topic) return nullptr;
  return &*it;
}

// The order here matters beyond looks: the viewer fills its contents list in it and adds the pages
// to the search index in it. A page left out would be neither listed nor searched, even if a topic
// or a link still opened it.
std::span<const std::string_view> HelpPageFiles() { return kPages; }

}  // namespace tolvan
