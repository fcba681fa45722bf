// SPDX-License-Identifier: GPL-3.0-or-later
// Quick Edit through its model: showing and storing conversions, Delete,
// Delete All, OK and Cancel.
#include "core/editing/quick_edit_model.h"

#include <gtest/gtest.h>

#include "core/window/tables_before_command.h"
#include "tests/support/editing_support.h"

namespace tolvan {
namespace {

using test::Pairs;
using test::Units;

class QuickEditModelTest : public test::EditingTest {
 protected:
  QuickEditModel& Open(Category view, int lastListChanged = 1) {
    quick.emplace(state, Context());
    quick->Open(view, lastListChanged);
    return *quick;
  }
  // What the boxes hold when the user has not touched them.
  NumberTexts Untouched() const { return quick->ShownTexts(); }

  std::optional<QuickEditModel> quick;
};

TEST_F(QuickEditModelTest, UnchangedConversionsKeepEveryDigitThroughOk) {
  data[5].conversions[0].rate = 1 / 3.0L;        // Kilogram - Gram
  data[5].conversions[1].rate = 0.45359237e-3L;  // Pound - Kilogram
  data[5].conversions[1].offset = 1 / 7.0L;
  const ConversionData before = data;
  Remember(5, "Kilogram", "Gram");
  Open(5);
  ASSERT_EQ(quick->Selection(), 0);
  EXPECT_EQ(quick->ShownTexts().rate, "0.3333333333333333");
  quick->ChooseConversion(1, Untouched());  // stores the first as shown
  EXPECT_EQ(quick->FirstName(), "Pound");
  EXPECT_EQ(quick->ShownTexts().rate, "0.00045359237");
  quick->ChooseConversion(0, Untouched());
  quick->ChooseCategory(1, Untouched());
  quick->ChooseCategory(5, Untouched());
  quick->Ok(Untouched());
  EXPECT_TRUE(test::SameTables(data, before));
}

TEST_F(QuickEditModelTest, OnlyTheEditedBoxIsReadBack) {
  data[4].conversions[1].offset = 273.15L;  // Kelvin - Celsius, not exact in binary
  Remember(4, "Kelvin", "Celsius");
  Open(4);
  ASSERT_EQ(quick->FirstName(), "Kelvin");
  NumberTexts boxes = Untouched();
  boxes.rate = "2";
  quick->Ok(boxes);
  EXPECT_EQ(data[4].conversions[1].rate, 2);
  EXPECT_EQ(data[4].conversions[1].offset, 273.15L);
  // Typed back to the very text it showed, a box counts as unchanged.
  Open(4);
  boxes = Untouched();
  boxes.offset = "273.15";
  quick->Ok(boxes);
  EXPECT_EQ(data[4].conversions[1].offset, 273.15L);
}

// Cancel: the window puts back the copy it kept when the command began.
TEST_F(QuickEditModelTest, CancelPutsBackEveryChange) {
  const ConversionData before = data;
  TablesBeforeCommand kept;
  const auto keep = kept.Keep(data);
  Remember(1, "Mile", "Foot");
  Open(1);
  NumberTexts boxes = Untouched();
  boxes.rate = "5000";
  quick->ChooseConversion(0, boxes);  // stored
  EXPECT_EQ(data[1].conversions[4].rate, 5000);
  quick->Delete();
  quick->ChooseCategory(2, Untouched());
  quick->DeleteAll();
  EXPECT_TRUE(data[2].conversions.empty());
  kept.PutBack(data);
  EXPECT_TRUE(test::SameTables(data, before));
}

TEST_F(QuickEditModelTest, AllCategoriesShowsCurrency) {
  Open(ALL_CATEGORIES);
  EXPECT_EQ(quick->CategoryShown(), CURRENCY);
  EXPECT_EQ(quick->CategoryLine(), "Category : Currency & Commodities");
  EXPECT_EQ(quick->Entries().front(), "Pound Sterling - Shilling");
  EXPECT_FALSE(quick->Parts().offset);
}

TEST_F(QuickEditModelTest, RightListUsedLastLooksForTheRememberedTo) {
  Remember(1, "Yard", "Centimetre");  // no such pair
  Open(1, 0);
  EXPECT_EQ(quick->Selection(), 1);  // Metre - Centimetre holds "Centimetre"
  Open(1, 1);
  EXPECT_EQ(quick->Selection(), 0);  // "Yard" is nowhere: the first
}

TEST_F(QuickEditModelTest, DeleteRemovesUnusedUnitsDeleteAllKeepsUnits) {
  Remember(1, "Light Year", "Parsec");
  Open(1);
  ASSERT_EQ(quick->Selection(), 5);
  quick->Delete();
  EXPECT_FALSE(FindUnit(data, 1, "Light Year"));
  EXPECT_FALSE(FindUnit(data, 1, "Parsec"));
  EXPECT_EQ(quick->Entries().size(), 5u);
  EXPECT_EQ(quick->Selection(), 0);  // the pair is gone: the first entry
  const auto units = Units(data, 1);
  quick->DeleteAll();
  EXPECT_TRUE(quick->Entries().empty());
  EXPECT_FALSE(quick->HasConversions());
  EXPECT_EQ(quick->ShownTexts().rate, "0");
  EXPECT_EQ(quick->FirstName(), "");
  EXPECT_EQ(Units(data, 1), units);
  // An empty category: Delete, Delete All and OK change nothing.
  const ConversionData emptied = data;
  quick->Delete();
  quick->DeleteAll();
  quick->Ok({"12", "3"});
  EXPECT_TRUE(test::SameTables(data, emptied));
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(QuickEditModelTest, WorldTimeRateIsKeptFromTheHiddenBox) {
  data[WORLD_TIME].conversions[1].rate = 1 / 3.0L;
  Remember(WORLD_TIME, "GMT", "Tokyo");
  Open(WORLD_TIME);
  EXPECT_FALSE(quick->Parts().rate);
  NumberTexts boxes = Untouched();
  boxes.offset = "-600";
  quick->Ok(boxes);
  EXPECT_EQ(data[WORLD_TIME].conversions[1].rate, 1 / 3.0L);
  EXPECT_EQ(data[WORLD_TIME].conversions[1].offset, -600);
}

}  // namespace
}  // namespace tolvan
