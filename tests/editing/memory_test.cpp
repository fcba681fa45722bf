// SPDX-License-Identifier: GPL-3.0-or-later
// The Add wizard when memory runs out: this binary replaces the global
// operator new so that requests of chosen sizes throw std::bad_alloc.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <set>

#include "core/editing/editing_texts.h"
#include "tests/support/editing_support.h"
#include "tests/support/failing_allocations.h"

namespace tolvan {
namespace {

using test::FailingSizes;

class AddMemoryTest : public test::EditingTest {
 protected:
  // Add up to the rate page and press OK while the given requests fail.
  bool AddWhileFailing(Category c, std::initializer_list<std::size_t> sizes) {
    wizard.emplace(state, Context());
    wizard->Open(WizardAction::Add, c, 0);
    PageInputs in;
    EXPECT_TRUE(wizard->Next(in));
    in.newUnitName = "Newunit";
    EXPECT_TRUE(wizard->Next(in));
    in.existingUnit = "Othernew";
    EXPECT_TRUE(wizard->Next(in));
    in.rateText = "2";
    in.offsetText = "0";
    FailingSizes failing(sizes);
    return wizard->Ok(in);
  }
  std::optional<WizardModel> wizard;
};

TEST_F(AddMemoryTest, ConversionTableThatCannotGrowKeepsTheWizardOpen) {
  // Category 8 holds two records in storage for exactly two.
  data[8].conversions.shrink_to_fit();
  ASSERT_EQ(data[8].conversions.capacity(), 2u);
  const ConversionData before = data;
  EXPECT_FALSE(AddWhileFailing(8, {4 * sizeof(ConversionRecord)}));
  EXPECT_EQ(messages.shown.back().text, MSG_CANT_ALLOCATE_MORE);
  EXPECT_EQ(wizard->Page(), 4);
  EXPECT_TRUE(test::SameTables(data, before));
}

TEST_F(AddMemoryTest, UnitTableThatCannotGrowKeepsTheConversion) {
  data[8].units.shrink_to_fit();
  const size_t units = data[8].units.size();
  data[8].conversions.reserve(8);
  EXPECT_FALSE(AddWhileFailing(8, {2 * units * sizeof(UnitRecord)}));
  EXPECT_EQ(messages.shown.back().text, MSG_CANT_ALLOCATE_UNIT);
  EXPECT_EQ(test::Pairs(data, 8).back(), "Newunit>Othernew");
}

}  // namespace
}  // namespace tolvan
