// SPDX-License-Identifier: GPL-3.0-or-later
// The status line's tables: menu entries, pictures under the pointer and the
// help topics the main window asks for.
#include "core/window/status_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/window/commands.h"

namespace tolvan {
namespace {

// Checks that pointer positions, status texts and help topics agree with one another. PictureAt
// turns a point into a PictureArea and PictureStatusText turns that into a text number;
// TextsAcross chains the two along a horizontal line. Menu commands and popups instead go through
// MenuItemStatus and MenuPopupStatus, which give a text together with a help topic.
// EveryStatusTextHasAPlace gathers the texts of both routes and compares them with StatusTexts.
// Strip rows are written relative to kTop, while the transfer pictures use plain window
// coordinates.
constexpr int kTop = 3;  // stripTop of a window at scale 100

TEST(StatusTablesTest, PicturesLieStrictlyInsideTheirAreas) {
  using K = PictureArea::Kind;
  // Edges are outside: categories answer for x 7 to 245, with 6 and 246 empty. At scale 128 the
  // transfer pictures' edge rows are 52 and 76, still 24 apart like 41 and 65 at scale 100, so
  // they move without growing.
  struct Case {
    int x, y, scale;
    PictureArea area;
  } cases[] = {
      {7, kTop + 1, 100, {K::Category, 0}},
      {6, kTop + 5, 100, {}},                 // left edge of the row
      {30, kTop + 5, 100, {K::Category, 1}},  // a boundary belongs to the right-hand picture
      {245, kTop + 21, 100, {K::Category, 9}},
      {246, kTop + 5, 100, {}},
      {100, kTop, 100, {}},  // top and bottom edges
      {100, kTop + 22, 100, {}},
      {253, kTop + 5, 100, {K::Level, 0}},
      {347, kTop + 5, 100, {K::Level, 3}},
      {348, kTop + 5, 100, {}},
      {252, kTop + 5, 100, {}},
      {354, kTop + 5, 100, {}},
      {355, kTop + 5, 100, {K::Calculator, 0}},
      {369, kTop + 21, 100, {K::Calculator, 0}},
      {370, kTop + 5, 100, {}},
      {160, 42, 100, {K::LeftTransfer, 0}},
      {174, 64, 100, {K::LeftTransfer, 0}},
      {159, 50, 100, {}},
      {175, 50, 100, {}},
      {165, 41, 100, {}},
      {165, 65, 100, {}},
      {353, 50, 100, {K::RightTransfer, 0}},
      {367, 50, 100, {K::RightTransfer, 0}},
      {368, 50, 100, {}},
      // Scale 128: the transfer pictures move, the strip does not.
      {204, 53, 128, {K::LeftTransfer, 0}},
      {203, 60, 128, {}},
      {210, 52, 128, {}},
      {451, 75, 128, {K::RightTransfer, 0}},
      {451, 76, 128, {}},
      {355, kTop + 5, 128, {K::Calculator, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PictureAt(c.x, c.y, kTop, c.scale), c.area) << c.x << "," << c.y << " s" << c.scale;
  }
}

// The texts met moving the pointer from left to right across a band.
std::vector<int> TextsAcross(int y, int scale, bool calculatorShown) {
  std::vector<int> seen;
  // The sweep must end beyond the right transfer picture, which still answers at x 451 at scale
  // 128, or the final blank would be lost.
  for (int x = 0; x < 600; ++x) {
    const int text = PictureStatusText(PictureAt(x, y, kTop, scale), calculatorShown);
    // Only a change of text is recorded, so a picture counts once however wide it is, while a text
    // met again after a gap would show up twice.
    if (seen.empty() || seen.back() != text) seen.push_back(text);
  }
  return seen;
}

TEST(StatusTablesTest, PointerAcrossTheStripMeetsEachTextOnce) {
  const int b = STATUS_BLANK;
  // No blank stands between neighbouring categories or levels, because a shared boundary belongs
  // to the right-hand picture.
  EXPECT_EQ(TextsAcross(kTop + 10, 100, false),
            (std::vector<int>{b, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, b, 11, 12, 13, 14, b, 16, b}));
  // Index 17 is the calculator's place: a blank, ten categories, a blank, four levels and a blank
  // fill 0 to 16.
  EXPECT_EQ(TextsAcross(kTop + 10, 100, true).at(17), 15);
  EXPECT_EQ(TextsAcross(50, 100, false), (std::vector<int>{b, 18, b, 20, b}));
  // The flag changes the transfer texts too: 18 and 20 become 17 and 19.
  EXPECT_EQ(TextsAcross(60, 128, true), (std::vector<int>{b, 17, b, 19, b}));
}

TEST(StatusTablesTest, MenuEntriesGiveTheirTextAndTopic) {
  struct Case {
    int command;
    StatusEntry entry;
  } cases[] = {
      {cmd::CATEGORY_FIRST, {1, 64}},
      {cmd::CATEGORY_ALL, {10, 64}},
      {cmd::LEVEL_FIRST, {11, 12}},
      {cmd::LEVEL_LAST, {14, 12}},
      {cmd::RECENT_FIRST, {24, 80}},
      {cmd::RECENT_LAST, {24, 80}},
      {cmd::IMPORT, {21, 80}},
      {cmd::EXIT, {23, 80}},
      {cmd::EDIT_CONVERSION, {30, 4}},
      {cmd::COPY_RIGHT, {26, 8}},
      {cmd::PASTE_LEFT, {27, 8}},
      {cmd::QUICK_EDIT, {40, 40}},
      {cmd::CALCULATOR, {41, 86}},
      {cmd::HELP_SEARCH, {43, 87}},
      {cmd::SHOW_FULL_LEFT, {45, TOPIC_KEPT}},
      {cmd::SHOW_FULL_RIGHT, {46, TOPIC_KEPT}},
      {cmd::IMPORT_USER_LEVELS, {47, 22}},
      {cmd::UPDATE_EXCHANGE_RATES, {92, 122}},
      {cmd::EXPORT_USER_LEVELS, {48, 108}},
      {cmd::EDIT_USER_LEVELS, {49, 43}},
      {cmd::FIND_UNIT, {97, 123}},
      // Not in the table: blank, topic kept.
      {cmd::FOCUS_NEXT, {}},
      {cmd::RECENT_LAST + 1, {}},
      {cmd::CALC_OFF, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(MenuItemStatus(c.command), c.entry) << c.command;
  // In popup order. The loop runs to MENU_POPUP_COUNT, not to the array's length, so a new popup
  // needs a row here as well.
  const StatusEntry popups[] = {{33, 80}, {34, 82}, {35, 83}, {36, 86}, {37, 87}};
  for (int k = 0; k < MENU_POPUP_COUNT; ++k) EXPECT_EQ(MenuPopupStatus(k), popups[k]) << k;
  EXPECT_EQ(MenuPopupStatus(-1), StatusEntry{});
  EXPECT_EQ(MenuPopupStatus(MENU_POPUP_COUNT), StatusEntry{});
}

TEST(StatusTablesTest, EveryStatusTextHasAPlace) {
  std::set<int> texts;
  for (const MenuStatusRow& row : MenuStatusTable()) {
    // A row covers a range of commands with both ends included.
    for (int c = row.first; c <= row.last; ++c) texts.insert(MenuItemStatus(c).text);
  }
  for (int k = 0; k < MENU_POPUP_COUNT; ++k) texts.insert(MenuPopupStatus(k).text);
  // Both states are needed, since texts 15 and 16 each appear in only one of them.
  for (bool shown : {false, true}) {
    // The first row crosses the strip, the second the transfer pictures.
    for (int y : {kTop + 10, 50}) {
      for (int text : TextsAcross(y, 100, shown)) texts.insert(text);
    }
  }
  texts.erase(STATUS_BLANK);
  std::set<int> all;
  for (int n = 1; n <= 49; ++n) all.insert(n);
  all.insert({STATUS_EXCHANGE_RATES, STATUS_UPDATE_WORLD_TIME, STATUS_UPDATE_EXCHANGE_RATES,
              STATUS_FIND_UNIT});
  EXPECT_EQ(texts, all);
  // The list of them all holds these and the text of an Always On Top that
  // cannot work.
  texts.insert(STATUS_ALWAYS_ON_TOP_UNAVAILABLE);
  const std::vector<int> listed = StatusTexts();
  EXPECT_EQ(std::set<int>(listed.begin(), listed.end()), texts);
  EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()));
  // is_sorted accepts equal neighbours, and the set comparison hides them; only the sizes reveal a
  // text listed twice.
  EXPECT_EQ(std::set<int>(listed.begin(), listed.end()).size(), listed.size());
}

TEST(StatusTablesTest, AlwaysOnTopThatCannotWorkSaysWhy) {
  EXPECT_EQ(MenuItemStatus(cmd::ALWAYS_ON_TOP, true), (StatusEntry{22, 86}));
  // Only the text differs; the help topic stays 86.
  EXPECT_EQ(MenuItemStatus(cmd::ALWAYS_ON_TOP, false),
            (StatusEntry{STATUS_ALWAYS_ON_TOP_UNAVAILABLE, 86}));
  // Every other item is as in the table.
  for (int command : {cmd::CALCULATOR, cmd::IMPORT, cmd::FOCUS_NEXT}) {
    EXPECT_EQ(MenuItemStatus(command, false), MenuItemStatus(command)) << command;
  }
}

TEST(StatusTablesTest, HelpTopicsOfTheMainWindow) {
  // Comparing vectors fixes the ascending order and the absence of repeats, not just which topics
  // are present.
  EXPECT_EQ(MainWindowHelpTopics(),
            (std::vector<int>{0,  4,  8,  9,  12, 15, 22, 40,  43,  46,  47,  64,
                              66, 67, 80, 82, 83, 86, 87, 108, 120, 121, 122, 123}));
}

TEST(StatusTablesTest, AreaMiddleLiesOnItsPicture) {
  using K = PictureArea::Kind;
  for (int scale : {100, 128, 171}) {
    for (PictureArea area : {PictureArea{K::Category, 0}, PictureArea{K::Category, 9},
                             PictureArea{K::Level, 2}, PictureArea{K::Calculator, 0},
                             PictureArea{K::LeftTransfer, 0}, PictureArea{K::RightTransfer, 0}}) {
      const AreaBounds b = PictureAreaBounds(area, kTop, scale);
      // A round trip: bounds and hit test must scale and round alike. Scale 171 gives fractions,
      // as 160 becomes 273.6.
      EXPECT_EQ(PictureAt(AreaMiddleX(b), AreaMiddleY(b), kTop, scale), area) << scale;
    }
  }
}

}  // namespace
}  // namespace tolvan
