// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every help topic number the program asks the help engine for, named once.
// The windows and dialogs set them as their helpContext; the help viewer's
// table of pages (qt/platform/help_topics.cpp) gives each a page.

namespace tolvan::topic {

inline constexpr int AT_START = 0;  // helpContext before anything set it
inline constexpr int EDIT_CONVERSION = 4;
inline constexpr int PREFERENCES = 5;
inline constexpr int COPY_PASTE = 8;
inline constexpr int CALCULATOR_KEY = 9;
inline constexpr int LEVEL_PICTURE = 12;
inline constexpr int MAIN_CONTROL = 15;        // F1 on an edit or a unit list
inline constexpr int CALCULATOR_PICTURE = 15;  // also either transfer picture
inline constexpr int IMPORT_USER_LEVELS = 22;
inline constexpr int QUICK_EDIT = 40;
inline constexpr int EDIT_USER_LEVELS = 43;
inline constexpr int NEW_CONVERSION = 46;
inline constexpr int DELETE_CONVERSION = 47;
inline constexpr int CATEGORY_PICTURE = 64;
inline constexpr int IMPORT = 66;
inline constexpr int EXPORT = 67;
inline constexpr int EXPORT_USER_LEVELS = 108;
inline constexpr int UPDATE_WORLD_TIME = 120;
inline constexpr int EXCHANGE_RATES = 121;
inline constexpr int UPDATE_EXCHANGE_RATES = 122;
inline constexpr int FIND_UNIT = 123;

// The menus of the menu bar, their items' topic unless named above.
inline constexpr int FILE_MENU = 80;
inline constexpr int EDIT_MENU = 82;
inline constexpr int CATEGORY_MENU = 83;
inline constexpr int VIEW_MENU = 86;
inline constexpr int HELP_MENU = 87;

// The pages of the three wizards, in page order.
inline constexpr int ADD_CATEGORY_PAGE = 60;
inline constexpr int ADD_NEW_UNIT_PAGE = 62;
inline constexpr int ADD_EXISTING_UNIT_PAGE = 63;
inline constexpr int ADD_RATE_PAGE = 65;
inline constexpr int EDIT_CATEGORY_PAGE = 94;
inline constexpr int EDIT_CONVERSION_PAGE = 95;
inline constexpr int EDIT_RATE_PAGE = 96;
inline constexpr int DELETE_CATEGORY_PAGE = 91;
inline constexpr int DELETE_CONVERSION_PAGE = 93;
inline constexpr int DELETE_CONFIRMATION_PAGE = 92;

}  // namespace tolvan::topic
