// SPDX-License-Identifier: GPL-3.0-or-later
// The wizards' pages walked through their model: what each page shows and
// collects, and what OK changes in the tables.
#include "core/editing/wizard_model.h"

#include <gtest/gtest.h>

#include "core/editing/editing_texts.h"
#include "tests/support/editing_support.h"

namespace tolvan {
namespace {

using test::Pairs;
using test::Units;

// Drives one wizard at a time over the tables, state and recorded messages of the base fixture.
// Those outlive a reopened wizard, so a second walk in the same test sees what the first one
// stored, and message counts add up.
class WizardModelTest : public test::EditingTest {
 protected:
  WizardModel& Open(WizardAction action, Category view, int country = 44) {
    // Replaces any earlier wizard, so each walk begins with a new model. The country decides how
    // unit names are spelled when they are stored.
    wizard.emplace(state, Context(country));
    wizard->Open(action, view, 0);
    return *wizard;
  }
  // Like the two helpers below, fills only the fields its page collects and leaves the others at
  // their defaults.
  static PageInputs Name(std::string name) {
    PageInputs in;
    in.newUnitName = std::move(name);
    return in;
  }
  static PageInputs Existing(std::string name) {
    PageInputs in;
    in.existingUnit = std::move(name);
    return in;
  }
  static PageInputs Rate(std::string rate, std::string offset) {
    PageInputs in;
    in.rateText = std::move(rate);
    in.offsetText = std::move(offset);
    return in;
  }
  // Add from page 1 to the rate page.
  void AddUpToRate(Category c, const char* from, const char* to, int country = 44) {
    // A failed ASSERT returns from this helper only, not from the test that called it. Page 1
    // needs no input because Open has already set the category.
    Open(WizardAction::Add, c, country);
    ASSERT_TRUE(wizard->Next({}));
    ASSERT_TRUE(wizard->Next(Name(from)));
    ASSERT_TRUE(wizard->Next(Existing(to)));
    ASSERT_EQ(wizard->Page(), 4);
  }

  std::optional<WizardModel> wizard;
};

TEST_F(WizardModelTest, AddWalksFourPagesAndAppendsWithTheChosenLevels) {
  // Levels 1 and 3 are on, bits 1 and 4, so the unit added at the end must carry the mask 1 + 4 =
  // 5.
  test::WriteText(folder / "TOLVAN.INI",
                  "[Import/Export]\nLevel1=1\nLevel2=0\nLevel3=1\nLevel4=0\n");
  Open(WizardAction::Add, 1);
  EXPECT_EQ(wizard->Shown().page.kind, PageKind::CategoryChoice);
  EXPECT_EQ(wizard->CategoryLine(), "Category : Distance");
  ASSERT_TRUE(wizard->Next({}));
  EXPECT_EQ(wizard->Shown().page.helpTopic, 62);
  // A refused Next stays on its page, which is why the next call can offer a name again without
  // reopening.
  EXPECT_FALSE(wizard->Next(Name("")));  // refused, with the message
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, MSG_NEED_UNIT_NAME);
  EXPECT_EQ(messages.shown[0].icon, MsgIcon::Information);
  ASSERT_TRUE(wizard->Next(Name("Yard")));
  const PageContent& page3 = wizard->Shown();
  EXPECT_EQ(page3.firstName, "Yard");
  // The list is alphabetical and lacks "Yard", which has only been typed so far; the unit table
  // itself gets new units at its end.
  EXPECT_EQ(page3.list, (std::vector<std::string>{"Centimetre", "Foot", "Inch", "Kilometre",
                                                  "Light Year", "Metre", "Mile", "Parsec"}));
  EXPECT_EQ(page3.listSelection, 0);
  EXPECT_FALSE(wizard->Next(Existing("")));
  ASSERT_TRUE(wizard->Next(Existing("Foot")));
  const PageContent& page4 = wizard->Shown();
  EXPECT_TRUE(page4.last);
  EXPECT_EQ(page4.firstName, "Yard");
  EXPECT_EQ(page4.secondName, "Foot");
  EXPECT_EQ(page4.rateText, "0");
  EXPECT_EQ(page4.offsetText, "0");
  EXPECT_FALSE(wizard->Next(Rate("3", "0")));  // no page after the last
  ASSERT_TRUE(wizard->Ok(Rate("3", "0")));
  EXPECT_EQ(Pairs(data, 1).back(), "Yard>Foot");
  EXPECT_EQ(data[1].conversions.back().rate, 3);
  ASSERT_EQ(Units(data, 1).back(), "Yard");
  EXPECT_EQ(data[1].units.back().levels, 5);  // Level 1 and Level 3
  // A unit that already exists keeps its own levels; the settings apply to the new one alone.
  EXPECT_EQ(data[1].units[*FindUnit(data, 1, "Foot")].levels, 15);
  // Both messages come from the two empty names. Next on the last page is refused silently, and
  // adding a new pair asks nothing.
  EXPECT_EQ(messages.shown.size(), 2u);
}

TEST_F(WizardModelTest, OverwriteYesKeepsThePlaceNoChangesNothing) {
  const ConversionData before = data;
  messages.answers = {MsgAnswer::No};
  // The table holds this pair as Foot - Inch. The duplicate test ignores the order of the names,
  // so the reversed pair still raises the question.
  AddUpToRate(1, "Inch", "Foot");
  // Ok succeeds even after the answer No: the wizard is finished, with nothing stored.
  ASSERT_TRUE(wizard->Ok(Rate("0.25", "1")));
  EXPECT_EQ(messages.shown.back().text, MSG_OVERWRITE_CONVERSION);
  EXPECT_EQ(messages.shown.back().buttons, MsgButtons::YesNo);
  EXPECT_EQ(messages.shown.back().icon, MsgIcon::None);
  EXPECT_TRUE(test::SameTables(data, before));

  messages.answers = {MsgAnswer::Yes};
  AddUpToRate(1, "Inch", "Foot");
  ASSERT_TRUE(wizard->Ok(Rate("0.25", "1")));
  EXPECT_EQ(Pairs(data, 1)[3], "Inch>Foot");  // in the old record's place, new order
  EXPECT_EQ(data[1].conversions[3].rate, 0.25L);
  EXPECT_EQ(data[1].conversions[3].offset, 1);
  // Overwriting replaces one record, so neither the number of conversions nor the list of units
  // changes.
  EXPECT_EQ(data[1].conversions.size(), before[1].conversions.size());
  EXPECT_EQ(Units(data, 1), Units(before, 1));
}

TEST_F(WizardModelTest, NamesAreRespelledBeforeTheDuplicateTest) {
  messages.answers = {MsgAnswer::Yes};
  AddUpToRate(1, "Kilometer", "Meter");  // country 44 writes "metre"
  ASSERT_TRUE(wizard->Ok(Rate("1000", "0")));
  EXPECT_EQ(messages.shown.back().text, MSG_OVERWRITE_CONVERSION);
  // Respelled, the typed names match the pair in place 0, which is overwritten. Compared as typed,
  // they would match nothing and be appended as a second Kilometre - Metre.
  EXPECT_EQ(Pairs(data, 1)[0], "Kilometre>Metre");

  // The spelling rule also reaches a word inside a longer name, and it applies to the name picked
  // from the list as well as to the typed one.
  AddUpToRate(1, "Square metre", "Metre", 1);  // country 1 writes "meter"
  ASSERT_TRUE(wizard->Ok(Rate("2", "0")));
  EXPECT_EQ(Pairs(data, 1).back(), "Square meter>Meter");
}

TEST_F(WizardModelTest, EmptyCategoryIsAnnouncedAndCannotBePassed) {
  // Only the conversions are cleared. The category counts as empty although its units are still
  // there.
  data[8].conversions.clear();
  Open(WizardAction::Add, 8);
  ASSERT_EQ(messages.Texts(), (std::vector<std::string>{MSG_NO_CONVERSIONS}));
  EXPECT_EQ(messages.shown[0].icon, MsgIcon::None);
  EXPECT_FALSE(wizard->NextEnabled());
  EXPECT_FALSE(wizard->Next({}));
  EXPECT_EQ(wizard->Page(), 1);
  wizard->ChooseCategory(2);
  EXPECT_TRUE(wizard->NextEnabled());
  EXPECT_EQ(wizard->CategoryLine(), "Category : Time");
  EXPECT_EQ(messages.shown.size(), 1u);
  wizard->ChooseCategory(8);
  // The message comes each time the empty category is chosen, not just when the wizard opens.
  EXPECT_EQ(messages.shown.size(), 2u);
  EXPECT_FALSE(wizard->NextEnabled());
}

TEST_F(WizardModelTest, AllCategoriesStartsInCurrencyAndTheWorkingConversionIsFresh) {
  // A leftover from earlier work, which Open must clear so that its names and numbers don't show
  // up in the new walk.
  state.workingConversion = MakeConversion("Old", "Older", 5, 5);
  Open(WizardAction::Delete, ALL_CATEGORIES);
  EXPECT_EQ(wizard->CategoryShown(), CURRENCY);
  EXPECT_EQ(wizard->CategoryLine(), "Category : Currency & Commodities");
  EXPECT_EQ(NameOf(state.workingConversion.from), "");
  EXPECT_EQ(state.workingConversion.rate, 0);
}

TEST_F(WizardModelTest, BackKeepsTypedNamesButPageThreeOffersOnlyListedOnes) {
  Open(WizardAction::Add, 1);
  ASSERT_TRUE(wizard->Next({}));
  ASSERT_TRUE(wizard->Next(Name("Yard")));
  wizard->Back(Existing("Chain"));  // not in the list
  EXPECT_EQ(wizard->Shown().newUnitName, "Yard");
  // Next would refuse this empty name. Back stores it, and page 2 then shows it in place of
  // "Yard".
  wizard->Back(Name(""));  // Back takes even an empty name
  ASSERT_TRUE(wizard->Next({}));
  EXPECT_EQ(wizard->Shown().newUnitName, "");
  ASSERT_TRUE(wizard->Next(Name("Yard")));
  EXPECT_EQ(wizard->Shown().listSelection, 0);  // Chain is gone
  // The remembered name is looked up without regard to case, so "inch" selects the entry "Inch".
  wizard->Back(Existing("inch"));
  ASSERT_TRUE(wizard->Next(Name("Yard")));
  EXPECT_EQ(wizard->Shown().list[size_t(wizard->Shown().listSelection)], "Inch");
}

TEST_F(WizardModelTest, WorldTimeRateIsOneAndCurrencyKeepsItsHiddenOffset) {
  AddUpToRate(WORLD_TIME, "Sydney", "GMT");
  EXPECT_EQ(wizard->Shown().page.instructionString, 75);
  // The 7 is ignored, since a World Time conversion is stored with rate 1; only the offset is
  // taken from the boxes.
  ASSERT_TRUE(wizard->Ok(Rate("7", "-600")));
  EXPECT_EQ(data[WORLD_TIME].conversions.back().rate, 1);
  EXPECT_EQ(data[WORLD_TIME].conversions.back().offset, -600);

  AddUpToRate(CURRENCY, "Crown", "Shilling");
  EXPECT_EQ(wizard->Shown().page.instructionString, 74);
  // The offset box is hidden for Currency, so its text is handed back just as the page showed it.
  ASSERT_TRUE(wizard->Ok(Rate("5", wizard->Shown().offsetText)));
  EXPECT_EQ(data[CURRENCY].conversions.back().rate, 5);
  EXPECT_EQ(data[CURRENCY].conversions.back().offset, 0);
}

TEST_F(WizardModelTest, EditPreselectsReversedPairAndKeepsUnchangedDigits) {
  // One third has no finite decimal form, so reading it back from the box's 18 digits could change
  // the stored value.
  data[1].conversions[3].rate = 1 / 3.0L;  // Foot - Inch
  Remember(1, "Inch", "Foot");
  Open(WizardAction::Edit, 1);
  ASSERT_TRUE(wizard->Next({}));
  EXPECT_EQ(wizard->Shown().listSelection, 3);
  PageInputs choice;
  choice.conversionIndex = 3;
  ASSERT_TRUE(wizard->Next(choice));
  const PageContent& rate = wizard->Shown();
  EXPECT_EQ(rate.firstName, "Foot");
  EXPECT_EQ(rate.rateText, "0.333333333333333333");
  // The rate text equals what was shown, so the stored rate is kept instead of being read from the
  // text. The offset differs from its text and is read.
  ASSERT_TRUE(wizard->Ok(Rate(rate.rateText, "2")));
  EXPECT_EQ(data[1].conversions[3].rate, 1 / 3.0L);  // every digit
  EXPECT_EQ(data[1].conversions[3].offset, 2);
  EXPECT_EQ(Pairs(data, 1)[3], "Foot>Inch");
  EXPECT_EQ(state.selectedConversion, 3);

  // An edited box is read; World Time stores rate 1 whatever it held.
  data[WORLD_TIME].conversions[1].rate = 7;
  Open(WizardAction::Edit, WORLD_TIME);
  ASSERT_TRUE(wizard->Next({}));
  choice.conversionIndex = 1;
  ASSERT_TRUE(wizard->Next(choice));
  // World Time overrides the rule that an unchanged box keeps its value: the record held 7 and the
  // box says 7, yet 1 is stored.
  ASSERT_TRUE(wizard->Ok(Rate("7", "-480")));
  EXPECT_EQ(data[WORLD_TIME].conversions[1].rate, 1);
  EXPECT_EQ(data[WORLD_TIME].conversions[1].offset, -480);
}

TEST_F(WizardModelTest, DeleteConfirmsAndRemovesUnitsNoOneUses) {
  Remember(1, "Mile", "Foot");
  Open(WizardAction::Delete, 1);
  ASSERT_TRUE(wizard->Next({}));
  PageInputs choice;
  // The remembered pair Mile - Foot is preselected, so the choice handed on is the page's own
  // selection.
  choice.conversionIndex = wizard->Shown().listSelection;
  ASSERT_TRUE(wizard->Next(choice));
  EXPECT_EQ(wizard->Shown().confirmation, "1 Mile = 5280 x Foot + 0");
  EXPECT_EQ(wizard->Shown().page.helpTopic, 92);
  ASSERT_TRUE(wizard->Ok({}));
  // The working conversion still holds the deleted pair after Ok, though the table no longer does.
  EXPECT_EQ(NameOf(state.workingConversion.from), "Mile");
  EXPECT_FALSE(FindUnit(data, 1, "Mile"));
  EXPECT_TRUE(FindUnit(data, 1, "Foot"));  // Foot - Inch still uses it

  // Cutting the table directly leaves its units alone, so "Gross" is already unused. Delete
  // removes only units of the deleted pair that nothing else uses, and so "Gross" remains.
  data[8].conversions.resize(1);
  Open(WizardAction::Delete, 8);
  ASSERT_TRUE(wizard->Next({}));
  ASSERT_TRUE(wizard->Next({}));
  ASSERT_TRUE(wizard->Ok({}));
  EXPECT_TRUE(data[8].conversions.empty());
  EXPECT_EQ(Units(data, 8), (std::vector<std::string>{"Gross"}));  // unused before
}

TEST_F(WizardModelTest, FullTablesGiveTheCapacityMessageAndStayOpen) {
  auto& table = data[2].conversions;
  while (table.size() < size_t(MAX_CONVERSIONS)) {
    // The size at each push makes every name different, so no filler pair repeats another.
    table.push_back(MakeConversion("A" + std::to_string(table.size()), "Hour", 1, 0));
  }
  const ConversionData before = data;
  AddUpToRate(2, "Fortnight", "Day");
  EXPECT_FALSE(wizard->Ok(Rate("0.0714", "0")));
  EXPECT_EQ(messages.shown.back().text, MSG_CONVERSIONS_FULL);
  EXPECT_EQ(messages.shown.back().icon, MsgIcon::Stop);
  EXPECT_EQ(wizard->Page(), 4);
  // The refusal comes before anything is stored: the new unit "Fortnight" is not left behind
  // without its conversion.
  EXPECT_TRUE(test::SameTables(data, before));

  auto& units = data[7].units;
  while (units.size() < size_t(MAX_UNITS)) {
    UnitRecord u;
    SetName(u.name, "U" + std::to_string(units.size()));
    units.push_back(u);
  }
  // Here the conversions have room, but "Mach" is a new unit and needs a place in the full unit
  // table.
  AddUpToRate(7, "Mach", "Knot");
  EXPECT_FALSE(wizard->Ok(Rate("661", "0")));
  EXPECT_EQ(messages.shown.back().text, MSG_UNITS_FULL);
}

}  // namespace
}  // namespace tolvan
