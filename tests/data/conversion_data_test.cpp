// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/conversion_data.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>

namespace tolvan {
namespace {

// Checks the fixed names and tags of the categories, then the lookups and name fields that the
// conversion tables rest on. The lookups run on one hand-filled category and an empty one, which
// shows that a search stays within the category it is given.
TEST(CategoriesTest, NamesSectionsTagsAndCommands) {
  struct Row {
    Category view;
    const char* name;
    const char* section;
    const char* tag;
  };
  const Row rows[] = {
      {0, "Currency && Commodities", "Currency & Commodities", "(Cur)"},
      {1, "Distance", "Distance", "(Dis)"},
      {2, "Time", "Time", "(Tim)"},
      {3, "World Time", "World Time", "(Wor)"},
      {4, "Science && Technology", "Science & Technology", "(Sci)"},
      {5, "Weight", "Weight", "(Wei)"},
      {6, "Area && Volume", "Area & Volume", "(Are)"},
      {7, "Speed", "Speed", "(Spe)"},
      {8, "Miscellaneous", "Miscellaneous", "(Mis)"},
      {9, "All Categories", "All Categories", ""},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(CategoryName(r.view), r.name);
    // The doubled ampersand counts in full: "Currency && Commodities" is 23 characters.
    EXPECT_LE(CategoryName(r.view).size(), 24u);
    EXPECT_EQ(CategorySectionName(r.view), r.section);
    EXPECT_EQ(CategoryTag(r.view), r.tag);
    if (r.view < CATEGORY_COUNT) {
      EXPECT_EQ(CategoryFromTag(r.tag), r.view);
    }
  }
  // Tags are matched with their case, and an unknown one gives -1.
  EXPECT_EQ(CategoryFromTag("(cur)"), -1);
  EXPECT_EQ(CategoryName(10), "");
}

TEST(LookupTest, NamesMatchExactlyAndTheFirstRecordInTableOrderWins) {
  ConversionData data;
  // Foot and metre are stored twice, in opposite orders, at positions 1 and 2. Either order of
  // asking must give 1, even Foot to metre, which record 2 holds exactly as asked.
  data[1].conversions = {MakeConversion("Yard", "Foot", 3, 0),
                         MakeConversion("metre", "Foot", 3.28L, 0),
                         MakeConversion("Foot", "metre", 0.3048L, 0)};
  data[1].units.resize(2);
  SetName(data[1].units[0].name, "metre");
  SetName(data[1].units[1].name, "Foot");

  struct Case {
    const char* a;
    const char* b;
    std::optional<int> position;
  };
  const Case conversions[] = {
      {"Yard", "Foot", 0},   {"Foot", "Yard", 0},   {"Foot", "metre", 1}, {"metre", "Foot", 1},
      {"Metre", "Foot", {}}, {"Foot ", "Yard", {}}, {"Yard", "Yard", {}}, {"", "", {}},
  };
  for (const auto& c : conversions) {
    EXPECT_EQ(FindConversion(data, 1, c.a, c.b), c.position) << c.a << "/" << c.b;
  }
  EXPECT_EQ(FindUnit(data, 1, "metre"), 0);
  EXPECT_EQ(FindUnit(data, 1, "Metre"), std::nullopt);
  // The start of a name is not enough for a match.
  EXPECT_EQ(FindUnit(data, 1, "metr"), std::nullopt);
  EXPECT_EQ(FindUnit(data, 2, "metre"), std::nullopt);
  EXPECT_EQ(FindConversion(data, 2, "Yard", "Foot"), std::nullopt);
}

TEST(LookupTest, NameFieldsAreCutToTheirSizeAndZeroFilled) {
  char field[CONVERSION_NAME_SIZE];
  // Filled with a nonzero byte first, so that anything SetName fails to overwrite would show.
  std::memset(field, 'q', sizeof field);
  SetName(field, std::string(40, 'a'));
  EXPECT_EQ(NameOf(field), std::string(30, 'a'));
  SetName(field, "ab");
  EXPECT_EQ(NameOf(field), "ab");
  // The 'a's of the longer name must be gone as well, not just cut off by one zero after "ab".
  for (int i = 2; i < CONVERSION_NAME_SIZE; ++i) EXPECT_EQ(field[i], 0) << i;
  std::memset(field, 'z', sizeof field);  // no terminating zero: stop at the end of the field
  EXPECT_EQ(NameOf(field).size(), size_t(CONVERSION_NAME_SIZE));
}

}  // namespace
}  // namespace tolvan
