// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The nine fixed categories and the All Categories view.
#include <optional>
#include <string_view>

namespace tolvan {

using Category = int;  // 0..8 a stored category; ALL_CATEGORIES the combined view

inline constexpr int CATEGORY_COUNT = 9;
inline constexpr Category ALL_CATEGORIES = 9;
inline constexpr Category WORLD_TIME = 3;
inline constexpr Category CURRENCY = 0;

// Name as stored for controls ("Currency && Commodities"), index 0..9.
std::string_view CategoryName(Category view);
// Name used for settings sections and in messages ("Currency & Commodities"), index 0..9.
std::string_view CategorySectionName(Category view);
// Five-character tag such as "(Cur)", index 0..8; empty for the All Categories view.
std::string_view CategoryTag(Category category);
// The category whose tag is `tag`, or -1.
Category CategoryFromTag(std::string_view tag);

// In the All Categories view: the category a list text belongs to (its last
// five characters as a tag) and the unit name without " (Tag)". Nullopt when
// the text is too short for a tag or the tag names no category.
struct TaggedUnit {
  Category category;
  std::string_view name;
};
std::optional<TaggedUnit> SplitTaggedUnit(std::string_view listText);

}  // namespace tolvan
