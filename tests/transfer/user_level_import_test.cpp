// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/transfer/import.h"
#include "core/transfer/line_parsers.h"
#include "transfer_support.h"

namespace tolvan {
namespace {

using test::ImportBench;
using test::Units;

// Checks the import of user levels, from the parsing of a single line up to a whole text run
// through ImportBench. The fault table feeds both: ParseUserLevelLine must name the check that
// failed, and the import must show the matching reason and then obey OK or Cancel. The other tests
// fix what happens to the unit records: listed units are replaced, used units without a record are
// added, and units of no conversion are reported. Lines handled before an import stops keep their
// effect.
struct FaultCase {
  std::string line;
  // Number of the check that failed; the parser gives 0 for a good line.
  int check;
  const char* reason;
};

// Quotes change which check a space meets: after an unquoted name's comma, or straight after a
// closing quote, it is check 5, but after the comma that follows a quoted name it is check 7. The
// length check comes before the value check, so "1,2,3,4," fails as 6 and "1," as 7. A bare metre
// has no name without its comma, while a quoted one may stand alone.
const FaultCase FAULTS[] = {
    {" metre,1", 1, "Unit name can not start with a space"},
    {"\"" + std::string(31, 'm') + "\",1", 2, "Unit name is too long"},
    {std::string(31, 'm') + ",1", 2, "Unit name is too long"},
    {"me\"tre,1", 3, "Unit name contains invalid characters"},
    {"metre", 4, "Unit has no name"},
    {"\"\",1", 4, "Unit has no name"},
    {",1", 4, "Unit has no name"},
    {"\"metre,1", 4, "Unit has no name"},
    {"\"metre\" ,1", 5, "User level can not start with a space"},
    {"metre, 1", 5, "User level can not start with a space"},
    {"\"metre\",1,2,3,4,1", 6, "User level information is too long"},
    {"\"metre\",1,2,3,4,", 6, "User level information is too long"},
    {"\"metre\",5", 7, "User level information is invalid value"},
    {"\"metre\",0", 7, "User level information is invalid value"},
    {"\"metre\", 1", 7, "User level information is invalid value"},
    {"\"metre\",1,", 7, "User level information is invalid value"},
    {"\"metre\"1", 7, "User level information is invalid value"},
    {"\"metre\",12", 7, "User level information is invalid value"},
};

TEST(UserLevelImport, EachCheckHaltsAndOkSkipsCancelAborts) {
  for (const auto& c : FAULTS) {
    EXPECT_EQ(ParseUserLevelLine(c.line).fault.check, c.check) << c.line;
    for (bool skip : {true, false}) {
      ImportBench bench;
      // The conversion makes both names known units, so the faulty line is the one thing that can
      // raise a message.
      bench.Add(1, "metre", "inch", 1, 0);
      bench.Unit(1, "metre", 15);
      if (!skip) bench.messages.answers = {MsgAnswer::Cancel};
      // The good line after the fault shows which way the import went: inch=2 is added after OK
      // and never reached after Cancel.
      EXPECT_EQ(bench.UserLevels("[Distance]\r\n" + c.line + "\r\n\"inch\",2"), skip) << c.line;
      std::string head = "Error in line 3\r\n" + c.line + "\r\n" + c.reason;
      auto texts = bench.messages.Texts();
      if (skip) {
        ASSERT_EQ(texts.size(), 1u) << c.line;
        EXPECT_EQ(texts[0],
                  "Import halted. " + head + "\r\nSelect OK to skip line or Cancel to abort");
        EXPECT_EQ(bench.messages.shown[0].buttons, MsgButtons::OkCancel);
        EXPECT_EQ(Units(bench.data[1]), "metre=15;inch=2;");
      } else {
        // Cancel brings a second box, which repeats the fault as the reason for the abort.
        ASSERT_EQ(texts.size(), 2u) << c.line;
        EXPECT_EQ(texts[1], "Import aborted. " + head);
        EXPECT_EQ(bench.messages.shown[1].buttons, MsgButtons::Ok);
        EXPECT_EQ(Units(bench.data[1]), "metre=15;");
      }
    }
  }
}

// Level n sets bit n - 1: "1,3" gives 1 + 4 = 5 and "4" gives 8. A repeated level counts once, and
// no levels give 0. Inside quotes a name may hold a comma or start with a space.
TEST(UserLevelImport, EntriesMakeTheMask) {
  struct Case {
    std::string line;
    const char* name;
    LevelMask mask;
  };
  const Case cases[] = {
      {"\"metre\",1,3", "metre", 5}, {"\"metre\"", "metre", 0},          {"metre,2", "metre", 2},
      {"\"metre\",2,2", "metre", 2}, {"\"metre\",1,2,3,4", "metre", 15}, {"\"a, b\",4", "a, b", 8},
      {"\" m\",1", " m", 1},
  };
  for (const auto& c : cases) {
    ParsedUnitLevels p = ParseUserLevelLine(c.line);
    EXPECT_EQ(p.fault.check, 0) << c.line << ": " << p.fault.reason;
    EXPECT_EQ(NameOf(p.record.name), c.name);
    EXPECT_EQ(p.record.levels, c.mask) << c.line;
  }
}

TEST(UserLevelImport, ListedUnitsAreReplacedOthersKept) {
  ImportBench bench;
  bench.Add(1, "metre", "inch", 1, 0);
  bench.Add(1, "inch", "foot", 1, 0);
  bench.Unit(1, "metre", 3);
  bench.Unit(1, "inch", 3);
  bench.Unit(1, "foot", 9);
  // The new mask replaces the old one and is not merged with it: metre goes from 3 to 4 (level 3
  // alone), and inch, listed without levels, goes to 0.
  EXPECT_TRUE(bench.UserLevels("[Distance]\r\n\"metre\",3\r\n\"inch\""));
  EXPECT_EQ(Units(bench.data[1]), "metre=4;inch=0;foot=9;");
  EXPECT_TRUE(bench.messages.shown.empty());
  EXPECT_TRUE(bench.data[1].conversions.size() == 2);
}

TEST(UserLevelImport, UsedUnitWithoutRecordIsAdded) {
  ImportBench bench;
  bench.Add(1, "metre", "inch", 1, 0);
  EXPECT_TRUE(bench.UserLevels("[Distance]\r\n\"inch\",2,4"));
  // 2 + 8 for levels 2 and 4. The unlisted metre gets no record, although a conversion uses it.
  EXPECT_EQ(Units(bench.data[1]), "inch=10;");
}

TEST(UserLevelImport, UnitOfNoConversionIsReportedAndPassedOver) {
  ImportBench bench;
  bench.Add(0, "Pound", "Dollar", 1.5L, 0);
  bench.Unit(0, "Yen", 15);  // a unit record alone does not count
  // Pound comes after the unknown Yen to show that the import carries on.
  EXPECT_TRUE(bench.UserLevels("[Currency & Commodities]\r\n\"Yen\",1\r\n\"Pound\",2"));
  ASSERT_EQ(bench.messages.shown.size(), 1u);
  const auto& box = bench.messages.shown[0];
  EXPECT_EQ(box.text,
            "The unit Yen does not exist in Currency & Commodities\r\nThe unit cannot be added");
  EXPECT_EQ(box.icon, MsgIcon::None);
  EXPECT_EQ(box.buttons, MsgButtons::Ok);
  EXPECT_EQ(Units(bench.data[0]), "Yen=15;Pound=2;");
}

TEST(UserLevelImport, NamesAreRespelledBeforeLookingUp) {
  ImportBench bench;
  bench.SetCountry(1);
  bench.Add(6, "Liter", "Cubic meter", 0.001L, 0);
  bench.Unit(6, "Liter", 15);
  // Without the respelling neither name would be found. Liter's record is changed in place and
  // Cubic meter gets a new one.
  EXPECT_TRUE(bench.UserLevels("[Area & Volume]\r\n\"Litre\",1\r\n\"Cubic metre\",2"));
  EXPECT_EQ(Units(bench.data[6]), "Liter=1;Cubic meter=2;");
}

TEST(UserLevelImport, SectionRulesAreThoseOfTheConversionReader) {
  ImportBench bench;
  bench.Add(1, "metre", "inch", 1, 0);
  // Used in order: the first puts the metre line in Distance, the second declines and ends the
  // import before inch is read.
  bench.questions.categoryAnswers = {1, std::nullopt};
  EXPECT_FALSE(bench.UserLevels(
      "[Tolvan V2.00 USER LEVELS]\r\n\"metre\",1\r\n[Tolvan V2.00]\r\n\"inch\",2"));
  ASSERT_EQ(bench.questions.categoryQuestions.size(), 2u);
  EXPECT_EQ(bench.questions.categoryQuestions[0],
            "Import halted. Error in line 3\r\n\"metre\",1\r\nNo category specified. Select a "
            "category below");
  EXPECT_EQ(bench.questions.categoryQuestions[1],
            "Import halted. Error in line 4\r\nTolvan V2.00 is not a valid category "
            "name\r\nSelect a category below");
  EXPECT_EQ(Units(bench.data[1]), "metre=1;");
  EXPECT_EQ(bench.messages.Texts(),
            std::vector<std::string>{"Import aborted\r\nNo category specified"});
}

TEST(UserLevelImport, FullUnitTableStopsTheImport) {
  ImportBench bench;
  for (int i = 0; i < MAX_UNITS; ++i) bench.Unit(1, ("u" + std::to_string(i)).c_str(), 15);
  // Makes u1 and new used units, so that both lines get as far as the table. u1 has a record and
  // can still change when the table is full; new would need another.
  bench.Add(1, "u1", "new", 1, 0);
  EXPECT_FALSE(bench.UserLevels("[Distance]\r\n\"u1\",1\r\n\"new\",2"));
  EXPECT_EQ(bench.data[1].units.size(), static_cast<size_t>(MAX_UNITS));
  EXPECT_EQ(bench.data[1].units[1].levels, 1);
  EXPECT_EQ(bench.messages.Texts().back(),
            "Import aborted. Error in line 4\r\n\"new\",2\r\nDistance already holds as many units "
            "as it can (1,927)");
}

}  // namespace
}  // namespace tolvan
