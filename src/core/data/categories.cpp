// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/categories.h"

#include <array>

namespace tolvan {
namespace {

// Translates category numbers into their texts and back, using one fixed table. The three lookups
// share a range check and give an empty text for a number outside 0..9; the way back searches the
// tags. SplitTaggedUnit builds on that search, and the name it returns is a view into the caller's
// text, valid only as long as that text.
struct CategoryInfo {
  std::string_view name;
  std::string_view section;
  std::string_view tag;
};

// The row position is the category number, so the order must match the constants in the header.
constexpr std::array<CategoryInfo, CATEGORY_COUNT + 1> kCategories{{
    {"Currency && Commodities", "Currency & Commodities", "(Cur)"},
    {"Distance", "Distance", "(Dis)"},
    {"Time", "Time", "(Tim)"},
    {"World Time", "World Time", "(Wor)"},
    {"Science && Technology", "Science & Technology", "(Sci)"},
    {"Weight", "Weight", "(Wei)"},
    {"Area && Volume", "Area & Volume", "(Are)"},
    {"Speed", "Speed", "(Spe)"},
    {"Miscellaneous", "Miscellaneous", "(Mis)"},
    {"All Categories", "All Categories", ""},
}};

bool IsView(Category view) { return view >= 0 && view <= ALL_CATEGORIES; }

}  // namespace

std::string_view CategoryName(Category view) {
  return IsView(view) ? kCategories[view].name : std::string_view{};
}

std::string_view CategorySectionName(Category view) {
  return IsView(view) ? kCategories[view].section : std::string_view{};
}

std::string_view CategoryTag(Category category) {
  return IsView(category) ? kCategories[category].tag : std::string_view{};
}

Category CategoryFromTag(std::string_view tag) {
  // Stopping before the All Categories row keeps an empty tag from matching its empty one.
  for (Category c = 0; c < CATEGORY_COUNT; ++c) {
    if (kCategories[c].tag == tag) return c;
  }
  return -1;
}

std::optional<TaggedUnit> SplitTaggedUnit(std::string_view listText) {
  // " (Tag)": one space and the five-character tag end every list text.
  constexpr std::size_t TAG_LENGTH = 5;
  constexpr std::size_t SUFFIX_LENGTH = TAG_LENGTH + 1;
  // The sizes are unsigned, so a shorter text would make the subtractions below wrap round.
  if (listText.size() < SUFFIX_LENGTH) return std::nullopt;
  Category category = CategoryFromTag(listText.substr(listText.size() - TAG_LENGTH));
  if (category < 0 || category >= CATEGORY_COUNT) return std::nullopt;
  // "Metre (Dis)" has 11 characters: the last five give category 1, and the first 11 - 6 = 5 are
  // the name.
  return TaggedUnit{category, listText.substr(0, listText.size() - SUFFIX_LENGTH)};
}

}  // namespace tolvan
