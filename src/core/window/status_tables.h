// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The status line's rules: which status text (string 1 … 49) and which help
// topic each highlighted menu item or pop-up and each picture under the
// pointer gives, and the help topics the main window sets by itself.
#include <span>
#include <vector>

#include "core/platform/help_topics.h"

namespace tolvan {

inline constexpr int STATUS_BLANK = -1;  // no text: the line is blank
// The status texts of the commands that bring the data up to date (the
// string table's 90 to 92, beside the texts 1 … 49).
inline constexpr int STATUS_EXCHANGE_RATES = 90;
inline constexpr int STATUS_UPDATE_WORLD_TIME = 91;
inline constexpr int STATUS_UPDATE_EXCHANGE_RATES = 92;
// What the line says of a fetch of the exchange rates: while it runs, when
// it failed (the reason follows), when it set them (their date follows),
// when it was cancelled.
inline constexpr int STATUS_FETCHING_RATES = 93;
inline constexpr int STATUS_RATES_NOT_FETCHED = 94;
inline constexpr int STATUS_RATES_FETCHED = 95;
inline constexpr int STATUS_FETCH_CANCELLED = 96;
// The Currency & Commodities picture's text, which the date of the rates follows.
inline constexpr int STATUS_CURRENCY_PICTURE = 1;
// The status text of Find Unit.
inline constexpr int STATUS_FIND_UNIT = 97;
// Always On Top where the windowing system lets no program keep its window
// above the others (Wayland): the command is greyed and its text says why.
inline constexpr int STATUS_ALWAYS_ON_TOP_UNAVAILABLE = 98;
inline constexpr int TOPIC_KEPT = -1;  // helpContext stays as it was

// What a highlighted menu entry shows and the topic it selects.
struct StatusEntry {
  int text = STATUS_BLANK;
  int topic = TOPIC_KEPT;
  friend bool operator==(const StatusEntry&, const StatusEntry&) = default;
};

// One row of the menu table: commands first … last show text firstText +
// (command − first) × textStep.
struct MenuStatusRow {
  int first;
  int last;
  int firstText;
  int textStep;  // 1: consecutive texts; 0: one text for the whole range
  int topic;
};
std::span<const MenuStatusRow> MenuStatusTable();

// A command item of the menu; an item outside the table gives a blank line.
StatusEntry MenuItemStatus(int command);
// The same, for a window that can or cannot be kept on top.
StatusEntry MenuItemStatus(int command, bool topmostAvailable);
// A pop-up of the menu bar by its position (0 File … 4 Help).
StatusEntry MenuPopupStatus(int position);
inline constexpr int MENU_POPUP_COUNT = 5;

// The pictures the pointer can be over, in client pixels.
struct PictureArea {
  enum Kind { None, Category, Level, Calculator, LeftTransfer, RightTransfer } kind = None;
  int index = 0;  // the category 0 … 9 or the level 0 … 3
  friend bool operator==(const PictureArea&, const PictureArea&) = default;
};

// The open bounds of an area: a point is in it when left < x < right and
// top < y < bottom; the edges belong to no picture.
struct AreaBounds {
  int left, top, right, bottom;
};
AreaBounds PictureAreaBounds(PictureArea area, int stripTop, int layoutScale);
// A point inside the area, at its middle.
inline int AreaMiddleX(const AreaBounds& b) { return (b.left + b.right + 1) / 2; }
inline int AreaMiddleY(const AreaBounds& b) { return (b.top + b.bottom + 1) / 2; }

PictureArea PictureAt(int x, int y, int stripTop, int layoutScale);
// The text of the picture under the pointer (STATUS_BLANK for none).
int PictureStatusText(PictureArea area, bool calculatorShown);

// Every status text the line can show, ascending, each once: those of the
// menu table and the pop-ups, of the pictures, and the one of an Always On
// Top that cannot work.
std::vector<int> StatusTexts();

// Every help topic the main window and its status line ask for, ascending,
// each once.
std::vector<int> MainWindowHelpTopics();

}  // namespace tolvan
