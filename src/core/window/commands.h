// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's command numbers: every menu item, accelerator, control
// and picture that does something names its command here. The menu, the
// accelerator table, the window and the status-line tables all use these.
namespace tolvan::cmd {

// Controls of the main window.
inline constexpr int LEFT_LIST = 1001;
inline constexpr int RIGHT_LIST = 1002;
inline constexpr int LEFT_VALUE = 1003;
inline constexpr int RIGHT_VALUE = 1004;

// Calculator keys 1010 … 1029 and its display.
inline constexpr int DIGIT_0 = 1010;  // … DIGIT_0 + 9
inline constexpr int DIGIT_9 = 1019;
inline constexpr int CALC_DIVIDE = 1020;
inline constexpr int CALC_MULTIPLY = 1021;
inline constexpr int CALC_SUBTRACT = 1022;
inline constexpr int CALC_ADD = 1023;
inline constexpr int CALC_POINT = 1024;
inline constexpr int CALC_SIGN = 1025;
inline constexpr int CALC_CLEAR = 1026;
inline constexpr int CALC_CLEAR_ENTRY = 1027;
inline constexpr int CALC_EQUALS = 1028;
inline constexpr int CALC_OFF = 1029;
inline constexpr int CALC_FIRST = DIGIT_0;
inline constexpr int CALC_LAST = CALC_OFF;
inline constexpr int CALC_DISPLAY = 1030;

// Category menu: the nine categories, then All Categories.
inline constexpr int CATEGORY_FIRST = 1031;  // … CATEGORY_FIRST + 8
inline constexpr int CATEGORY_ALL = 1040;
// View menu: the four user levels.
inline constexpr int LEVEL_FIRST = 1041;  // … LEVEL_FIRST + 3
inline constexpr int LEVEL_LAST = 1044;

inline constexpr int CONTEXT_HELP = 1112;  // F1 in the main window
// File menu: the recently used conversions "&1" … "&5".
inline constexpr int RECENT_FIRST = 1114;
inline constexpr int RECENT_COUNT = 5;
inline constexpr int RECENT_LAST = RECENT_FIRST + RECENT_COUNT - 1;
inline constexpr int CLOSE = 1121;  // Alt+X

// Menu commands.
inline constexpr int IMPORT = 40001;
inline constexpr int EXIT = 40003;
inline constexpr int NEW_CONVERSION = 40006;
inline constexpr int EDIT_CONVERSION = 40007;
inline constexpr int DELETE_CONVERSION = 40008;
inline constexpr int HELP_CONTENTS = 40029;
inline constexpr int COPY_LEFT = 40030;
inline constexpr int COPY_RIGHT = 40031;
inline constexpr int PASTE_LEFT = 40032;
inline constexpr int PASTE_RIGHT = 40033;
inline constexpr int EXPORT = 40035;
inline constexpr int QUICK_EDIT = 40036;
inline constexpr int ABOUT = 40037;
inline constexpr int PREFERENCES = 40038;
inline constexpr int ALWAYS_ON_TOP = 40039;
inline constexpr int CALCULATOR = 40040;
inline constexpr int HELP_SEARCH = 40041;
inline constexpr int HELP_ON_HELP = 40042;
inline constexpr int FOCUS_NEXT = 40044;      // Tab
inline constexpr int FOCUS_PREVIOUS = 40045;  // Shift+Tab
inline constexpr int SHOW_FULL_LEFT = 40046;
inline constexpr int SHOW_FULL_RIGHT = 40047;
inline constexpr int EDIT_USER_LEVELS = 40049;
inline constexpr int EXPORT_USER_LEVELS = 40050;
inline constexpr int IMPORT_USER_LEVELS = 40051;
// File: exchange rates from a published file; Edit: World Time through
// summer time. Numbers of their own, clear of the others.
inline constexpr int IMPORT_EXCHANGE_RATES = 40061;
inline constexpr int UPDATE_WORLD_TIME = 40062;
// File: exchange rates fetched from the publisher.
inline constexpr int UPDATE_EXCHANGE_RATES = 40063;
// Edit: Find Unit, a unit by what people call it or a typed question.
inline constexpr int FIND_UNIT = 40064;

// The commands grayed for the whole run when the setting "Edit" is 0: the
// nine that edit, import or export conversions and user levels, and the
// three that bring in exchange rates and World Time offsets, which change
// the tables as an import does.
inline constexpr int EDIT_LOCK[] = {NEW_CONVERSION,
                                    EDIT_CONVERSION,
                                    DELETE_CONVERSION,
                                    QUICK_EDIT,
                                    EDIT_USER_LEVELS,
                                    IMPORT,
                                    EXPORT,
                                    IMPORT_USER_LEVELS,
                                    EXPORT_USER_LEVELS,
                                    IMPORT_EXCHANGE_RATES,
                                    UPDATE_WORLD_TIME,
                                    UPDATE_EXCHANGE_RATES};

inline constexpr int CategoryCommand(int view) { return CATEGORY_FIRST + view; }
inline constexpr int LevelCommand(int level) { return LEVEL_FIRST + level; }

}  // namespace tolvan::cmd
