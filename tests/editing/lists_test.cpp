// SPDX-License-Identifier: GPL-3.0-or-later
// The wizards' pages and the lists of the editing dialogs.
#include <gtest/gtest.h>

#include "core/editing/conversion_choice.h"
#include "core/editing/wizard_pages.h"
#include "tests/support/editing_support.h"

namespace tolvan {
namespace {

TEST(WizardPages, TitlesInstructionsTopicsAndKinds) {
  struct Case {
    WizardAction action;
    int page;
    Category category;
    int title, instruction, topic;
    PageKind kind;
  };
  // On the Add wizard's rate page the category picks the instruction: 58 for category 1, 74 for
  // currencies and 75 for world time, while title and topic stay the same.
  const Case cases[] = {
      {WizardAction::Add, 1, 1, 50, 55, 60, PageKind::CategoryChoice},
      {WizardAction::Add, 2, 1, 51, 56, 62, PageKind::NewUnitName},
      {WizardAction::Add, 3, 1, 52, 57, 63, PageKind::ExistingUnit},
      {WizardAction::Add, 4, 1, 53, 58, 65, PageKind::Rate},
      {WizardAction::Add, 4, CURRENCY, 53, 74, 65, PageKind::Rate},
      {WizardAction::Add, 4, WORLD_TIME, 53, 75, 65, PageKind::Rate},
      {WizardAction::Edit, 1, 5, 60, 64, 94, PageKind::CategoryChoice},
      {WizardAction::Edit, 2, 5, 61, 65, 95, PageKind::ConversionChoice},
      {WizardAction::Edit, 3, WORLD_TIME, 62, 66, 96, PageKind::Rate},
      {WizardAction::Delete, 1, 5, 68, 71, 91, PageKind::CategoryChoice},
      {WizardAction::Delete, 2, 5, 69, 72, 93, PageKind::ConversionChoice},
      {WizardAction::Delete, 3, 5, 70, 73, 92, PageKind::Confirmation},
  };
  for (const Case& c : cases) {
    const WizardPage p = WizardPageOf(c.action, c.page, c.category);
    SCOPED_TRACE(testing::Message() << int(c.action) << " page " << c.page);
    EXPECT_EQ(p.titleString, c.title);
    EXPECT_EQ(p.instructionString, c.instruction);
    EXPECT_EQ(p.helpTopic, c.topic);
    EXPECT_EQ(p.kind, c.kind);
  }
  // The last page equals the highest page number listed above for the same action.
  EXPECT_EQ(WizardLastPage(WizardAction::Add), 4);
  EXPECT_EQ(WizardLastPage(WizardAction::Delete), 3);
  EXPECT_EQ(WizardCaption(WizardAction::Edit), "Guidester: Edit A Conversion");
}

TEST(ConversionChoice, PreselectionFromTheRememberedPair) {
  // Each entry reads "From - To", and the expected values below are zero-based positions in this
  // list.
  const std::vector<std::string> entries = {"Kilometre - Metre", "Metre - Foot",
                                            "Inch - Centimetre", "Foot - Inch", "Mile - Foot"};
  struct Case {
    const char* from;
    const char* to;
    int lastListChanged;
    int expected;
  };
  // The search goes from exact to loose: the pair, the pair reversed, one name inside an entry,
  // and at last entry 0. A lastListChanged of 1 looks for the From name and 0 for the To name.
  // With "Yard" and "Inch" neither order is listed, so "Inch" is sought and found first in entry
  // 2, ahead of "Foot - Inch" at 3.
  const Case cases[] = {
      {"Foot", "Inch", 1, 3},   // the pair itself
      {"foot", "INCH", 1, 3},   // the prefix search ignores case
      {"Foot", "Metre", 1, 1},  // reversed: the record is stored Metre to Foot
      {"Mile", "Yard", 1, 4},   // the left list was used last: From inside an entry
      {"Yard", "Inch", 0, 2},   // the right list: To inside an entry
      {"mile", "Yard", 1, 0},   // the substring search keeps case: nothing, the first
      {"", "", 1, 0},           // nothing remembered: the first entry
      {"Parsec", "", 0, 0},     // an empty name is in every entry
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PreselectConversion(entries, {c.from, c.to}, c.lastListChanged), c.expected)
        << c.from << " / " << c.to;
  }
  // With no entries there is no first one to fall back on, so the answer is -1 and not 0.
  EXPECT_EQ(PreselectConversion({}, {"A", "B"}, 1), -1);
}

TEST(ConversionChoice, EntriesInTableOrderAndTheRememberedPairFromTheSettings) {
  test::TempFolder folder;
  ProfileStore settings(folder / "TOLVAN.INI");
  settings.WriteText("Area & Volume", "From", "Hectare");
  // The stored name is longer than a remembered name may be: of its 40 characters 29 are read
  // back.
  settings.WriteText("Area & Volume", "To", std::string(40, 'x'));
  ConversionData d = SampleConversionData();
  // The repeat must stay in the list. Entries are not merged, so the position of an entry is also
  // the position of its record in the table.
  d[6].conversions.push_back(d[6].conversions[0]);  // the same names twice
  EXPECT_EQ(ConversionEntries(d, 6),
            (std::vector<std::string>{"Litre - Millilitre", "Hectare - Square Metre",
                                      "Litre - Millilitre"}));
  const RememberedPair pair = ReadRememberedPair(settings, 6);
  EXPECT_EQ(pair.from, "Hectare");
  EXPECT_EQ(pair.to.size(), 29u);
  // ALL_CATEGORIES gives an empty list, not the records of the tables joined together.
  EXPECT_TRUE(ConversionEntries(d, ALL_CATEGORIES).empty());
}

TEST(ConversionChoice, ExistingUnitsOnceEachSortedWithoutCase) {
  ConversionData d;
  // Names are gathered from both sides of the records, and "metre" and "Metre" are different names
  // although they sort as equal.
  d[1].conversions = {MakeConversion("metre", "Foot", 1, 0), MakeConversion("Foot", "Inch", 1, 0),
                      MakeConversion("Inch", "metre", 1, 0), MakeConversion("Yard", "Foot", 1, 0),
                      MakeConversion("Metre", "Yard", 1, 0)};
  const auto names = ExistingUnitNames(d, 1);
  // The five records hold ten names, of which five remain. "metre" stays ahead of "Metre", the
  // order in which the table first uses them.
  EXPECT_EQ(names, (std::vector<std::string>{"Foot", "Inch", "metre", "Metre", "Yard"}));
  // Case is ignored and the start of a name is enough, so "in" finds "Inch". "METRE" fits two
  // names and takes the first, at 2; an empty or unknown name falls back to 0.
  EXPECT_EQ(PreselectExistingUnit(names, "in"), 1);
  EXPECT_EQ(PreselectExistingUnit(names, "METRE"), 2);
  EXPECT_EQ(PreselectExistingUnit(names, ""), 0);
  EXPECT_EQ(PreselectExistingUnit(names, "Chain"), 0);
  EXPECT_EQ(PreselectExistingUnit({}, "Chain"), -1);
}

TEST(ConversionChoice, ConfirmationLineByCategory) {
  // Ordinary categories show factor and offset, even an offset of 0. Currencies leave the offset
  // out, and world time leaves the factor out and shows the offset in minutes.
  EXPECT_EQ(DeleteConfirmationText(MakeConversion("Mile", "Yard", 1760, 0), 1),
            "1 Mile = 1760 x Yard + 0");
  EXPECT_EQ(DeleteConfirmationText(MakeConversion("Euro", "Deutsche Mark", 1.95583L, 0), CURRENCY),
            "1 Euro = 1.95583 x Deutsche Mark");
  EXPECT_EQ(DeleteConfirmationText(MakeConversion("GMT", "Tokyo", 1, -540), WORLD_TIME),
            "GMT = Tokyo + -540 Minutes");
  // The quotient is formed in long double, as a double's digits would stop being threes before the
  // end of this text. Exponents are written with three digits, so 1e-30 appears as 1e-030.
  EXPECT_EQ(DeleteConfirmationText(MakeConversion("A", "B", 1 / 3.0L, 1e-30L), 4),
            "1 A = 0.333333333333333333 x B + 1e-030");
}

}  // namespace
}  // namespace tolvan
