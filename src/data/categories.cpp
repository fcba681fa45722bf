/*
 * Gives the texts and the command number that belong to a category number, and finds the number
 * again from a tag. The texts come from one constant table indexed by that number, and a number
 * outside it yields an empty text.
 */
#include "data/categories.h"

#include <array>

namespace tolvan {
namespace {

struct CategoryInfo {
  std::string_view name;
  std::string_view section;
  std::string_view tag;
};

// The row order is the numbering: moving a row gives its texts to another category. Windows labels
// show "&&" as one ampersand, so only the first column doubles it.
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

int CategoryCommand(Category view) { return 1031 + view; }

Category CategoryFromTag(std::string_view tag) {
  // The loop stops before the All Categories row. The match is exact, brackets and case included:
  // "(Dis)" gives 1, "Dis" gives -1.
  for (Category c = 0; c < CATEGORY_COUNT; ++c) {
    if (kCategories[c].tag == tag) return c;
  }
  return -1;
}

}  // namespace tolvan
