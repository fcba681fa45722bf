// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/window/status_tables.h"

#include <algorithm>

#include "core/window/commands.h"
#include "core/window/window_places.h"

namespace tolvan {
namespace {

// Turns a highlighted menu command, a menu bar position or a pointer position into the number of a
// status text and, for the menu, a help topic. Command lookups walk this table and take the first
// row whose range holds the command. For the pointer, PictureAt finds the picture and
// PictureStatusText gives its text, numbered from 1 and 11 like the category and level rows here.
// StatusTexts and MainWindowHelpTopics collect their lists from these same tables, so a new row
// reaches them without further change.
constexpr MenuStatusRow kMenuTable[] = {
    {cmd::CATEGORY_FIRST, cmd::CATEGORY_ALL, 1, 1, topic::CATEGORY_PICTURE},
    {cmd::LEVEL_FIRST, cmd::LEVEL_LAST, 11, 1, topic::LEVEL_PICTURE},
    {cmd::RECENT_FIRST, cmd::RECENT_LAST, 24, 0, topic::FILE_MENU},
    {cmd::IMPORT, cmd::IMPORT, 21, 0, topic::FILE_MENU},
    {cmd::EXIT, cmd::EXIT, 23, 0, topic::FILE_MENU},
    {cmd::NEW_CONVERSION, cmd::NEW_CONVERSION, 29, 0, topic::NEW_CONVERSION},
    {cmd::EDIT_CONVERSION, cmd::EDIT_CONVERSION, 30, 0, topic::EDIT_CONVERSION},
    {cmd::DELETE_CONVERSION, cmd::DELETE_CONVERSION, 31, 0, topic::DELETE_CONVERSION},
    {cmd::HELP_CONTENTS, cmd::HELP_CONTENTS, 32, 0, topic::HELP_MENU},
    {cmd::COPY_LEFT, cmd::COPY_RIGHT, 25, 1, topic::COPY_PASTE},
    {cmd::PASTE_LEFT, cmd::PASTE_RIGHT, 27, 1, topic::COPY_PASTE},
    {cmd::EXPORT, cmd::EXPORT, 38, 0, topic::FILE_MENU},
    {cmd::QUICK_EDIT, cmd::QUICK_EDIT, 40, 0, topic::QUICK_EDIT},
    {cmd::ABOUT, cmd::ABOUT, 42, 0, topic::HELP_MENU},
    {cmd::PREFERENCES, cmd::PREFERENCES, 39, 0, topic::FILE_MENU},
    {cmd::ALWAYS_ON_TOP, cmd::ALWAYS_ON_TOP, 22, 0, topic::VIEW_MENU},
    {cmd::CALCULATOR, cmd::CALCULATOR, 41, 0, topic::VIEW_MENU},
    {cmd::HELP_SEARCH, cmd::HELP_SEARCH, 43, 0, topic::HELP_MENU},
    {cmd::HELP_ON_HELP, cmd::HELP_ON_HELP, 44, 0, topic::HELP_MENU},
    {cmd::SHOW_FULL_LEFT, cmd::SHOW_FULL_RIGHT, 45, 1, TOPIC_KEPT},
    {cmd::EDIT_USER_LEVELS, cmd::EDIT_USER_LEVELS, 49, 0, topic::EDIT_USER_LEVELS},
    {cmd::EXPORT_USER_LEVELS, cmd::EXPORT_USER_LEVELS, 48, 0, topic::EXPORT_USER_LEVELS},
    {cmd::IMPORT_USER_LEVELS, cmd::IMPORT_USER_LEVELS, 47, 0, topic::IMPORT_USER_LEVELS},
    // The commands that bring the data up to date, with texts of their own.
    {cmd::IMPORT_EXCHANGE_RATES, cmd::IMPORT_EXCHANGE_RATES, STATUS_EXCHANGE_RATES, 0,
     topic::EXCHANGE_RATES},
    {cmd::UPDATE_WORLD_TIME, cmd::UPDATE_WORLD_TIME, STATUS_UPDATE_WORLD_TIME, 0,
     topic::UPDATE_WORLD_TIME},
    {cmd::UPDATE_EXCHANGE_RATES, cmd::UPDATE_EXCHANGE_RATES, STATUS_UPDATE_EXCHANGE_RATES, 0,
     topic::UPDATE_EXCHANGE_RATES},
    {cmd::FIND_UNIT, cmd::FIND_UNIT, STATUS_FIND_UNIT, 0, topic::FIND_UNIT},
};

// File, Edit, Category, View, Help.
constexpr StatusEntry kPopups[MENU_POPUP_COUNT] = {{33, topic::FILE_MENU},
                                                   {34, topic::EDIT_MENU},
                                                   {35, topic::CATEGORY_MENU},
                                                   {36, topic::VIEW_MENU},
                                                   {37, topic::HELP_MENU}};

// The topics set outside the menu table: the one at start, keys, pictures,
// F1, the transfer commands when they start.
constexpr int kOtherTopics[] = {
    topic::AT_START,           topic::CALCULATOR_KEY, topic::LEVEL_PICTURE,
    topic::CALCULATOR_PICTURE, topic::MAIN_CONTROL,   topic::IMPORT_USER_LEVELS,
    topic::CATEGORY_PICTURE,   topic::IMPORT,         topic::EXPORT,
    topic::EXPORT_USER_LEVELS,
};

// Picture places in client pixels (view/window_places.h).
constexpr int kPictureWidth = STRIP_PICTURE_WIDTH;
constexpr int kStripHeight = STRIP_PICTURE_HEIGHT;
constexpr int kCategoryLeft = CategoryPictureX(0);
constexpr int kLevelLeft = LevelPictureX(0);
constexpr int kCalculatorLeft = CALCULATOR_PICTURE_X;
constexpr int kSmallWidth = SMALL_PICTURE_WIDTH;
// The values named UNITS go through Scale before use; the picture sizes and the strip positions
// are pixels and stay the same at every layout scale.
constexpr int kTransferTop = TRANSFER_PICTURE_Y_UNITS;
constexpr int kTransferHeight = TRANSFER_PICTURE_HEIGHT;
constexpr int kLeftTransferLeft = LEFT_TRANSFER_X_UNITS;
constexpr int kRightTransferLeft = RIGHT_TRANSFER_X_UNITS;

// layoutScale is a percentage. Multiplying before the division keeps the precision, and the result
// is cut to a whole pixel: 7 at 150 gives 1050 / 100 = 10.
constexpr int Scale(int n, int layoutScale) { return n * layoutScale / 100; }

// All four comparisons are strict, so a point on the shared edge of two touching areas is in
// neither.
bool Inside(const AreaBounds& b, int x, int y) {
  return b.left < x && x < b.right && b.top < y && y < b.bottom;
}

}  // namespace

std::span<const MenuStatusRow> MenuStatusTable() { return kMenuTable; }

StatusEntry MenuItemStatus(int command) {
  for (const MenuStatusRow& row : kMenuTable) {
    if (command >= row.first && command <= row.last) {
      // With textStep 1 the text follows the command: LEVEL_FIRST + 2 gives 11 + 2 = 13. With
      // textStep 0 each command of the range gives firstText, as the recent entries all give 24.
      return {row.firstText + (command - row.first) * row.textStep, row.topic};
    }
  }
  // The defaults stand for a blank line and an unchanged help topic.
  return {};
}

StatusEntry MenuItemStatus(int command, bool topmostAvailable) {
  StatusEntry entry = MenuItemStatus(command);
  // Only the text is replaced; the help topic stays the one from the table.
  if (command == cmd::ALWAYS_ON_TOP && !topmostAvailable) {
    entry.text = STATUS_ALWAYS_ON_TOP_UNAVAILABLE;
  }
  return entry;
}

StatusEntry MenuPopupStatus(int position) {
  // The check comes before the array access, so a position outside 0 to 4 gives the blank entry.
  if (position < 0 || position >= MENU_POPUP_COUNT) return {};
  return kPopups[position];
}

// stripTop moves only the category, level and calculator pictures, and layoutScale only the two
// transfer pictures. The index is not checked here; the caller keeps it within 0 to 9 for a
// category and 0 to 3 for a level.
AreaBounds PictureAreaBounds(PictureArea area, int stripTop, int layoutScale) {
  const int strip = stripTop;
  const int band = Scale(kTransferTop, layoutScale);
  switch (area.kind) {
    case PictureArea::Category: {
      const int left = kCategoryLeft + kPictureWidth * area.index;
      return {left, strip, left + kPictureWidth, strip + kStripHeight};
    }
    case PictureArea::Level: {
      const int left = kLevelLeft + kPictureWidth * area.index;
      return {left, strip, left + kPictureWidth, strip + kStripHeight};
    }
    case PictureArea::Calculator:
      return {kCalculatorLeft, strip, kCalculatorLeft + kSmallWidth, strip + kStripHeight};
    case PictureArea::LeftTransfer: {
      const int left = Scale(kLeftTransferLeft, layoutScale);
      return {left, band, left + kSmallWidth, band + kTransferHeight};
    }
    case PictureArea::RightTransfer: {
      const int left = Scale(kRightTransferLeft, layoutScale);
      return {left, band, left + kSmallWidth, band + kTransferHeight};
    }
    case PictureArea::None:
      break;
  }
  // No point lies strictly between 0 and 0, so Inside is false everywhere for this area.
  return {0, 0, 0, 0};
}

PictureArea PictureAt(int x, int y, int stripTop, int layoutScale) {
  // The rows of category and level pictures are one open band each: a
  // boundary between two pictures belongs to the right-hand one.
  const AreaBounds categories{kCategoryLeft, stripTop, kCategoryLeft + 10 * kPictureWidth,
                              stripTop + kStripHeight};
  const AreaBounds levels{kLevelLeft, stripTop, kLevelLeft + 4 * kPictureWidth,
                          stripTop + kStripHeight};
  // Inside has ensured that x is right of kCategoryLeft and left of the tenth picture's end, so
  // the quotient is 0 to 9. At exactly three widths from the left it is 3, the right-hand picture
  // of that boundary.
  if (Inside(categories, x, y)) return {PictureArea::Category, (x - kCategoryLeft) / kPictureWidth};
  if (Inside(levels, x, y)) return {PictureArea::Level, (x - kLevelLeft) / kPictureWidth};
  for (PictureArea::Kind k :
       {PictureArea::Calculator, PictureArea::LeftTransfer, PictureArea::RightTransfer}) {
    // The single pictures are tested against the bounds PictureAreaBounds reports, so both
    // functions agree on where they are.
    if (Inside(PictureAreaBounds({k, 0}, stripTop, layoutScale), x, y)) return {k, 0};
  }
  return {};
}

// The numbers must stay in step with the string table: 1 to 10 for categories, 11 to 14 for
// levels, then a pair for each remaining picture, the lower number while the calculator is shown.
int PictureStatusText(PictureArea area, bool calculatorShown) {
  switch (area.kind) {
    case PictureArea::Category:
      return 1 + area.index;
    case PictureArea::Level:
      return 11 + area.index;
    case PictureArea::Calculator:
      return calculatorShown ? 15 : 16;
    case PictureArea::LeftTransfer:
      return calculatorShown ? 17 : 18;
    case PictureArea::RightTransfer:
      return calculatorShown ? 19 : 20;
    case PictureArea::None:
      break;
  }
  return STATUS_BLANK;
}

std::vector<int> StatusTexts() {
  std::vector<int> texts;
  for (const MenuStatusRow& row : kMenuTable) {
    // Each command goes through MenuItemStatus, so the list holds what a real lookup returns, even
    // where an earlier row would match first.
    for (int c = row.first; c <= row.last; ++c) texts.push_back(MenuItemStatus(c).text);
  }
  for (const StatusEntry& popup : kPopups) texts.push_back(popup.text);
  // Both calculator states are needed to reach all of 15 to 20. The category and level texts are
  // added twice this way, and the last step drops the repeats.
  for (bool shown : {false, true}) {
    for (int i = 0; i < 10; ++i) {
      texts.push_back(PictureStatusText({PictureArea::Category, i}, shown));
    }
    for (int i = 0; i < 4; ++i) {
      texts.push_back(PictureStatusText({PictureArea::Level, i}, shown));
    }
    for (PictureArea::Kind k :
         {PictureArea::Calculator, PictureArea::LeftTransfer, PictureArea::RightTransfer}) {
      texts.push_back(PictureStatusText({k, 0}, shown));
    }
  }
  // Added by hand because the one-argument MenuItemStatus used above does not return it.
  texts.push_back(STATUS_ALWAYS_ON_TOP_UNAVAILABLE);
  std::erase(texts, STATUS_BLANK);
  std::sort(texts.begin(), texts.end());
  // unique removes only neighbouring equals, so it relies on the sort before it.
  texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
  return texts;
}

std::vector<int> MainWindowHelpTopics() {
  std::vector<int> topics(std::begin(kOtherTopics), std::end(kOtherTopics));
  for (const MenuStatusRow& row : kMenuTable) topics.push_back(row.topic);
  for (const StatusEntry& popup : kPopups) topics.push_back(popup.topic);
  // TOPIC_KEPT comes in with the row for showing full values and is a marker, not a topic to look
  // up.
  std::erase(topics, TOPIC_KEPT);
  std::sort(topics.begin(), topics.end());
  // Repeats are common here: FILE_MENU, for one, comes from several menu rows and from its pop-up.
  topics.erase(std::unique(topics.begin(), topics.end()), topics.end());
  return topics;
}

}  // namespace tolvan
