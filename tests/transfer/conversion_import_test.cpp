// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/transfer/import.h"
#include "core/transfer/line_parsers.h"
#include "transfer_support.h"

namespace tolvan {
namespace {

using test::ImportBench;
using test::Names;
using test::Units;

// Builds the exact text of the box that offers to skip a faulty line. The tests compare it byte
// for byte, so the CR LF pairs, the echoed line and the closing prompt all have to match what the
// importer shows.
std::string Halted(int line, const std::string& text, const std::string& reason) {
  return "Import halted. Error in line " + std::to_string(line) + "\r\n" + text + "\r\n" + reason +
         "\r\nSelect OK to skip line or Cancel to abort";
}
// The same layout as Halted without the OK/Cancel prompt, for the box shown when the import ends
// at that line.
std::string Aborted(int line, const std::string& text, const std::string& reason) {
  return "Import aborted. Error in line " + std::to_string(line) + "\r\n" + text + "\r\n" + reason;
}

struct FaultCase {
  // Name without brackets; the tests add them when they build the import text.
  const char* section;
  std::string line;
  // Number the line parser reports for the failed check; an accepted line gives 0. One number can
  // go with two wordings: check 11 reads "First number is too long" in Distance but "Number is too
  // long" in Currency & Commodities, whose lines hold a single number.
  int check;
  const char* reason;
};

// These strings sit on either side of the 30-character limit: N30 is accepted as a name, while N31
// fails check 2 or 7 and D31 fails check 11 or 15. They must stay above FAULTS, because its
// initialisers copy them and objects in one source file are initialised in the order of their
// definitions.
const std::string N30(30, 'n');
const std::string N31(31, 'n');
const std::string D31(31, '1');

// Sorted by check number: 1 to 4 concern the first name, 5 to 9 the second, 10 to 13 the first
// number and 14 to 17 the second. The only number of a World Time line is reported under 14 to 17,
// that of a Currency line under 10 to 13. Empty or absent fields have their own checks (4, 9, 13,
// 17), so "a,b,,0" gives 13 while "a,b,1x,0" gives 12.
const FaultCase FAULTS[] = {
    {"Distance", " a,b,1,0", 1, "First unit name can not start with a space"},
    {"Distance", "\"" + N31 + "\",b,1,0", 2, "First unit name is too long"},
    {"Distance", N31 + ",b,1,0", 2, "First unit name is too long"},
    {"Distance", "a\"b,c,1,0", 3, "First unit name contains invalid characters"},
    {"Distance", "abc", 4, "First unit has no name"},
    {"Distance", ",b,1,0", 4, "First unit has no name"},
    {"Distance", "\"\",b,1,0", 4, "First unit has no name"},
    {"Distance", "\"abc,b,1,0", 4, "First unit has no name"},
    {"Distance", "\"a\" ,\"b\",1,0", 5, "Second unit name can not start with a space"},
    {"Distance", "a, b,1,0", 5, "Second unit name can not start with a space"},
    {"Distance", "\"a\", b,1,0", 6, "Second unit name can not start with a space"},
    {"Distance", "\"a\",\" b\",1,0", 6, "Second unit name can not start with a space"},
    {"Distance", "a," + N31 + ",1,0", 7, "Second unit name is too long"},
    {"Distance", "a,\"" + N31 + "\",1,0", 7, "Second unit name is too long"},
    {"Distance", "a,b\"c,1,0", 8, "Second unit name contains invalid characters"},
    {"Distance", "a,b", 9, "Second unit has no name"},
    {"Distance", "\"a\"", 9, "Second unit has no name"},
    {"Distance", "a,,1,0", 9, "Second unit has no name"},
    {"Distance", "a,\"b", 9, "Second unit has no name"},
    {"Distance", "a,b, 1,0", 10, "Numbers can not contain a space"},
    {"Distance", "a,b," + D31 + ",0", 11, "First number is too long"},
    {"Currency & Commodities", "a,b," + D31, 11, "Number is too long"},
    {"Distance", "a,b,1x,0", 12, "First number has an invalid value"},
    {"Distance", "a,b,1 ,0", 12, "First number has an invalid value"},
    {"Distance", "a,b,1E5,0", 12, "First number has an invalid value"},
    {"Distance", "a,b,1e0005,0", 12, "First number has an invalid value"},
    {"Currency & Commodities", "a,b,-1", 12, "Number has an invalid value"},
    {"Distance", "a,b,,0", 13, "First number has an invalid value"},
    {"Distance", "\"a\",\"b\"", 13, "First number has an invalid value"},
    {"Currency & Commodities", "a,b,", 13, "Number has an invalid value"},
    {"Distance", "a,b,1, 0", 14, "Numbers can not contain a space"},
    {"World Time", "a,b, 5", 14, "Numbers can not contain a space"},
    {"Distance", "a,b,1," + D31, 15, "Second number is too long"},
    {"World Time", "a,b," + D31, 15, "Number is too long"},
    {"Distance", "a,b,1,0,5", 16, "Second number has an invalid value"},
    {"World Time", "a,b,x", 16, "Number has an invalid value"},
    {"Distance", "a,b,1", 17, "Second number has an invalid value"},
    {"Distance", "\"a\",\"b\",2.54", 17, "Second number has an invalid value"},
    {"Distance", "a,b,1,", 17, "Second number has an invalid value"},
    {"World Time", "a,b,", 17, "Number has an invalid value"},
    {"World Time", "\"a\",\"b\"", 17, "Number has an invalid value"},
};

// No answer is queued for the message box, so this relies on the bench answering OK by default.
// The stored pair x, y starts at rate 2 and the line after the faulty one sets it to 3, which
// shows that reading went on.
TEST(ConversionImport, EachCheckHaltsWithItsReasonAndOkSkipsTheLine) {
  for (const auto& c : FAULTS) {
    ImportBench bench;
    bench.Add(1, "x", "y", 2, 0);
    std::string body =
        std::string("[") + c.section + "]\r\n" + c.line + "\r\n[Distance]\r\nx,y,3,0";
    EXPECT_TRUE(bench.Conversions(body)) << c.line;
    // Must be an ASSERT, since the next line indexes the first box. A failure here leaves the
    // whole test, so the remaining cases are not run.
    ASSERT_EQ(bench.messages.shown.size(), 1u) << c.line;
    const auto& box = bench.messages.shown[0];
    EXPECT_EQ(box.text, Halted(3, c.line, c.reason)) << c.line;
    EXPECT_EQ(box.buttons, MsgButtons::OkCancel);
    EXPECT_EQ(box.icon, MsgIcon::Stop);
    EXPECT_EQ(box.caption, "Tolvan");
    // The faulty line changed nothing, the next line was read.
    EXPECT_EQ(bench.data[1].conversions.size(), 1u) << c.line;
    EXPECT_EQ(bench.data[1].conversions[0].rate, 3) << c.line;
    EXPECT_TRUE(bench.questions.newQuestions.empty()) << c.line;
    // The same check number comes out of the line parser.
    Category category =
        SectionCategory(TakeSectionName(std::string("[") + c.section + "]")).value();
    // The message box does not show the check number, so the parser is called directly. It needs
    // the category as well as the line, because the category decides how many numbers are expected
    // and how the reason is worded.
    EXPECT_EQ(ParseConversionLine(c.line, category).fault.check, c.check) << c.line;
  }
}

// Cancel produces two boxes: first the question with OK and Cancel, then the aborted form with OK
// alone. The x, y line after the fault must not be stored.
TEST(ConversionImport, CancelShowsTheAbortedFormAndStops) {
  for (const auto& c : FAULTS) {
    ImportBench bench;
    bench.messages.answers = {MsgAnswer::Cancel};
    std::string body =
        std::string("[") + c.section + "]\r\n" + c.line + "\r\n[Distance]\r\nx,y,3,0";
    EXPECT_FALSE(bench.Conversions(body)) << c.line;
    ASSERT_EQ(bench.messages.shown.size(), 2u) << c.line;
    const auto& box = bench.messages.shown[1];
    EXPECT_EQ(box.text, Aborted(3, c.line, c.reason)) << c.line;
    EXPECT_EQ(box.buttons, MsgButtons::Ok);
    EXPECT_EQ(box.icon, MsgIcon::Stop);
    EXPECT_TRUE(bench.data[1].conversions.empty());
  }
}

// Calls the parser alone, so no table, setting or question plays a part. Categories with one
// number fill in the other value: Currency (0) gets offset 0, and World Time (3) gets rate 1 with
// its number as the offset. Text after the last number is tolerated when a space separates it, as
// in "1,0 anything, here".
TEST(ConversionImport, AcceptedLinesGiveTheirRecords) {
  struct Case {
    Category category;
    std::string line;
    const char* from;
    const char* to;
    Extended rate;
    Extended offset;
  };
  const Case cases[] = {
      {1, "\"Inch\",\"Centimetre\",2.54,0", "Inch", "Centimetre", 2.54L, 0},
      {1, "\" a\",\"b\",1,0", " a", "b", 1, 0},
      {1, "a b ,c d ,1,0", "a b ", "c d ", 1, 0},
      {1, "\"a,b\",\"c d\",1,0", "a,b", "c d", 1, 0},
      {1, "\"a\"x\"b\"y1,2", "a", "b", 1, 2},  // the byte after a closing quote is not looked at
      {1, "a,b,1,0 anything, here", "a", "b", 1, 0},
      {1, "a,b,1e-007,-1.5e+020", "a", "b", 1e-7L, -1.5e20L},
      {1, "a,b,-,.", "a", "b", 0, 0},
      {1, "a,b,1e,2", "a", "b", 1, 2},
      {0, "Pound,Dollar,1.6", "Pound", "Dollar", 1.6L, 0},
      {0, "Pound,Dollar,1.6,-anything", "Pound", "Dollar", 1.6L, 0},
      {3, "GMT,CET,-60", "GMT", "CET", 1, -60},
      {3, "\"GMT\",\"EST\",300 rest", "GMT", "EST", 1, 300},
      {1, N30 + "," + N30 + ",1,0", N30.c_str(), N30.c_str(), 1, 0},
      {1, "a,b,1," + std::string(29, '0') + "1", "a", "b", 1, 1},  // 30 characters
  };
  for (const auto& c : cases) {
    ParsedConversion p = ParseConversionLine(c.line, c.category);
    EXPECT_EQ(p.fault.check, 0) << c.line << ": " << p.fault.reason;
    EXPECT_EQ(NameOf(p.record.from), c.from) << c.line;
    EXPECT_EQ(NameOf(p.record.to), c.to) << c.line;
    // The comparison is exact, which is why fractional expectations carry the L suffix: where
    // Extended is wider than double, a plain 2.54 would differ from the parsed value in its last
    // bits.
    EXPECT_EQ(p.record.rate, c.rate) << c.line;
    EXPECT_EQ(p.record.offset, c.offset) << c.line;
  }
}

// A program header in the middle of the text, here in capitals, does not end the current section:
// c,d still lands in Distance. The last record has no line end and must be read all the same.
TEST(ConversionImport, SectionsChooseTheCategory) {
  ImportBench bench;
  // One answer for each of the four new pairs.
  bench.questions.newAnswers.assign(4, NewConversionAnswer::Yes);
  EXPECT_TRUE(bench.Conversions(
      "\r\n[Distance]\r\na,b,1,0\r\n[TOLVAN V2.00]\r\nc,d,1,0\r\n\r\n[Speed]\r\ne,f,1,0\r\n"
      "[Currency & Commodities]\r\ng,h,1"));
  EXPECT_EQ(Names(bench.data[1]), "a>b;c>d;");
  EXPECT_EQ(Names(bench.data[7]), "e>f;");
  EXPECT_EQ(Names(bench.data[0]), "g>h;");
  EXPECT_TRUE(bench.messages.shown.empty());
  EXPECT_TRUE(bench.questions.categoryQuestions.empty());
}

// Section names must match exactly: other letter case, a doubled ampersand or a missing closing
// bracket all lead to the question. The shown name has each ampersand doubled, so "Foo & Bar"
// becomes "Foo && Bar", and 40 letters are cut to 29. The records that follow go to the category
// chosen in the answer.
TEST(ConversionImport, UnknownSectionAsksForACategory) {
  struct Case {
    std::string section;
    std::string shown;
  };
  const Case cases[] = {
      {"[distance]", "distance"},
      {"[Currency && Commodities]", "Currency &&&& Commodities"},
      {"[Distance", "Distance"},
      {"[Foo & Bar]", "Foo && Bar"},
      {"[" + std::string(40, 'q') + "]", std::string(29, 'q')},
      {"[Tolvan V2.00 User Levels]", "Tolvan V2.00 User Levels"},
  };
  for (const auto& c : cases) {
    ImportBench bench;
    bench.questions.categoryAnswers = {5};
    bench.questions.AnswerEveryNew(NewConversionAnswer::Yes);
    EXPECT_TRUE(bench.Conversions(c.section + "\r\na,b,1,0")) << c.section;
    ASSERT_EQ(bench.questions.categoryQuestions.size(), 1u);
    EXPECT_EQ(bench.questions.categoryQuestions[0],
              "Import halted. Error in line 2\r\n" + c.shown +
                  " is not a valid category name\r\nSelect a category below");
    EXPECT_EQ(Names(bench.data[5]), "a>b;");
  }
}

// No category answer is queued, which the bench treats as a cancelled question. Records stored
// before that point stay; nothing is rolled back.
TEST(ConversionImport, CancelledCategoryStopsAfterTheLinesBefore) {
  ImportBench bench;
  bench.questions.AnswerEveryNew(NewConversionAnswer::Yes);
  EXPECT_FALSE(bench.Conversions("[Distance]\r\na,b,1,0\r\n[Nowhere]\r\nc,d,1,0"));
  EXPECT_EQ(Names(bench.data[1]), "a>b;");
  ASSERT_EQ(bench.messages.Texts(),
            std::vector<std::string>{"Import aborted\r\nNo category specified"});
  EXPECT_EQ(bench.messages.shown[0].icon, MsgIcon::Stop);
}

// The category chosen for the first record holds for the following ones until a section header
// replaces it, so c,d goes to category 2 without a second question.
TEST(ConversionImport, RecordBeforeAnySectionAsksOnce) {
  ImportBench bench;
  bench.questions.categoryAnswers = {2};
  bench.questions.AnswerEveryNew(NewConversionAnswer::Yes);
  EXPECT_TRUE(bench.Conversions("a,b,1,0\r\nc,d,2,0\r\n[Speed]\r\ne,f,1,0"));
  EXPECT_EQ(bench.questions.categoryQuestions,
            std::vector<std::string>{"Import halted. Error in line 2\r\na,b,1,0\r\n"
                                     "No category specified. Select a category below"});
  EXPECT_EQ(Names(bench.data[2]), "a>b;c>d;");
  EXPECT_EQ(Names(bench.data[7]), "e>f;");

  ImportBench cancelled;
  EXPECT_FALSE(cancelled.Conversions("a,b,1,0"));
  EXPECT_EQ(cancelled.messages.Texts(),
            std::vector<std::string>{"Import aborted\r\nNo category specified"});
}

// An empty body and a bare header both count as success and leave the stored data as it was.
TEST(ConversionImport, OnlyTheHeaderImportsNothing) {
  ImportBench bench;
  bench.Add(1, "a", "b", 1, 0);
  EXPECT_TRUE(bench.Conversions(""));
  EXPECT_TRUE(ImportText(bench.context, "[Tolvan V2.00]", ImportKind::Conversions));
  EXPECT_EQ(Names(bench.data[1]), "a>b;");
  EXPECT_TRUE(bench.messages.shown.empty());
}

// A pair is found in either direction, and the stored record is rewritten in place to follow the
// line. Centimetre>Inch with 0.3937 and 7 becomes Inch>Centimetre with 2.54 and 1, with no
// question asked.
TEST(ConversionImport, StoredPairIsOverwrittenInTheOrderOfTheLine) {
  ImportBench bench;
  bench.Add(1, "Centimetre", "Inch", 0.3937L, 7);
  bench.Add(8, "A", "B", 2, 5);
  bench.Add(0, "Pound", "Dollar", 1.5L, 0);
  EXPECT_TRUE(
      bench.Conversions("[Distance]\r\nInch,Centimetre,2.54,1\r\n[Miscellaneous]\r\n"
                        "B,A,3,9\r\n[Currency & Commodities]\r\nDollar,Pound,0.6"));
  const auto& d = bench.data[1].conversions[0];
  EXPECT_EQ(NameOf(d.from), "Inch");
  EXPECT_EQ(NameOf(d.to), "Centimetre");
  EXPECT_EQ(d.rate, 2.54L);
  EXPECT_EQ(d.offset, 1);
  const auto& m = bench.data[8].conversions[0];
  EXPECT_EQ(Names(bench.data[8]), "B>A;");
  EXPECT_EQ(m.rate, 3);
  EXPECT_EQ(m.offset, 5);  // Miscellaneous keeps its offset
  EXPECT_EQ(bench.data[0].conversions[0].rate, 0.6L);
  EXPECT_TRUE(bench.questions.newQuestions.empty());
  EXPECT_TRUE(bench.data[1].units.empty());  // updating adds no unit
}

// An import line naming a stored 8-bit name in UTF-8 (or the other way)
// finds the stored conversion and unit: no look-alike second one is made.
TEST(ConversionImport, NamesInEitherByteFormFindTheStoredOnes) {
  ImportBench bench;
  bench.Add(8, "Caf\xE9", "Tex", 2, 0);
  // C3 A9 is the UTF-8 form of the character stored above as the single byte E9. A hex escape in a
  // literal takes in every hex digit after it, so a letter from a to f placed directly behind one
  // would change the byte.
  EXPECT_TRUE(bench.Conversions("[Miscellaneous]\r\nCaf\xC3\xA9,Tex,3,0\r\n"));
  ASSERT_EQ(bench.data[8].conversions.size(), 1u);
  EXPECT_EQ(bench.data[8].conversions[0].rate, 3);
  EXPECT_TRUE(bench.questions.newQuestions.empty());
  EXPECT_TRUE(bench.data[8].units.empty());  // updating adds no unit
}

TEST(ConversionImport, NewConversionQuestionAndItsAnswers) {
  const std::string body = "[Area & Volume]\r\na,b,1,0\r\nc,d,1,0\r\ne,f,1,0";
  // The question breaks its lines with a bare LF, unlike the error boxes, which use CR LF. The
  // ampersand of the category name is doubled here too.
  const std::string question = "a - b does not exist in Area && Volume\nDo you want to create it?";
  struct Case {
    std::vector<NewConversionAnswer> answers;
    bool result;
    const char* stored;
    size_t asked;
  };
  using A = NewConversionAnswer;
  // In the third case No drops a,b, then YesToAll at c,d creates that pair and also e,f unasked,
  // so only two questions appear. In the fourth, Cancel at c,d makes the import return false but
  // keeps a>b.
  const Case cases[] = {
      {{A::Yes, A::Yes, A::Yes}, true, "a>b;c>d;e>f;", 3},
      {{A::No, A::Yes, A::No}, true, "c>d;", 3},
      {{A::No, A::YesToAll}, true, "c>d;e>f;", 2},
      {{A::Yes, A::Cancel}, false, "a>b;", 2},
  };
  for (const auto& c : cases) {
    ImportBench bench;
    bench.questions.newAnswers.assign(c.answers.begin(), c.answers.end());
    EXPECT_EQ(bench.Conversions(body), c.result);
    EXPECT_EQ(Names(bench.data[6]), c.stored);
    ASSERT_EQ(bench.questions.newQuestions.size(), c.asked);
    EXPECT_EQ(bench.questions.newQuestions[0], question);
    EXPECT_TRUE(bench.messages.shown.empty());  // Cancel stops without a message
  }
}

// The second import has to ask again, so the count rises from 1 to 2. Only one answer is queued;
// the second question gets the bench's default.
TEST(ConversionImport, YesToAllLastsOneRun) {
  ImportBench bench;
  bench.questions.newAnswers = {NewConversionAnswer::YesToAll};
  EXPECT_TRUE(bench.Conversions("[Speed]\r\na,b,1,0\r\nc,d,1,0"));
  EXPECT_EQ(bench.questions.newQuestions.size(), 1u);
  EXPECT_TRUE(bench.Conversions("[Speed]\r\ne,f,1,0"));
  EXPECT_EQ(bench.questions.newQuestions.size(), 2u);
}

// The values 1, 2 and -1 all switch the questions off, unlike the Level settings, where only 1
// counts. With 0 the question is asked as usual.
TEST(ConversionImport, AutoNewConversionsAddsWithoutAsking) {
  for (int value : {1, 2, -1}) {
    ImportBench bench;
    bench.Setting("AutoNewConversions", value);
    EXPECT_TRUE(bench.Conversions("[Speed]\r\na,b,1,0\r\nc,d,1,0"));
    EXPECT_EQ(Names(bench.data[7]), "a>b;c>d;");
    EXPECT_TRUE(bench.questions.newQuestions.empty());
  }
  ImportBench off;
  off.Setting("AutoNewConversions", 0);
  EXPECT_TRUE(off.Conversions("[Speed]\r\na,b,1,0"));
  EXPECT_EQ(off.questions.newQuestions.size(), 1u);
}

// LevelN controls the bit worth 2 to the power N-1, and a key that is not set counts as on. With
// no keys the mask is 1+2+4+8 = 15; Level2 at 0 removes 2 and leaves 13; turning off levels 1, 3
// and 4 leaves 2. Units that already exist keep their own mask, here 1.
TEST(ConversionImport, NewUnitsGetTheMaskOfTheSettings) {
  struct Case {
    std::vector<std::pair<const char*, int>> keys;
    LevelMask mask;
  };
  const Case cases[] = {
      {{}, 15},
      {{{"Level2", 0}}, 13},
      {{{"Level2", 2}}, 13},  // only the value 1 counts
      {{{"Level1", 0}, {"Level3", 0}, {"Level4", 5}}, 2},
  };
  for (const auto& c : cases) {
    ImportBench bench;
    for (auto [k, v] : c.keys) bench.Setting(k, v);
    bench.Add(1, "a", "x", 1, 0);
    bench.Unit(1, "a", 1);
    bench.Unit(1, "x", 1);
    bench.questions.AnswerEveryNew(NewConversionAnswer::Yes);
    EXPECT_TRUE(bench.Conversions("[Distance]\r\na,b,1,0\r\nx,a,2,0\r\nc,c,1,0"));
    const std::string m = std::to_string(c.mask);
    // a to b adds only b; the pair x, a is an update; c to c adds c once.
    EXPECT_EQ(Units(bench.data[1]), "a=1;x=1;b=" + m + ";c=" + m + ";");
    EXPECT_EQ(Names(bench.data[1]), "x>a;a>b;c>c;");
  }
}

// With country 1 the names turn to the "er" spelling, and with the bench's default country to
// "re". This happens before the lookup, so Metre,Inch updates the stored Meter>Inch and the first
// question is about Kilometer - Mile. Not every name containing the word changes: "Diameter in
// metre" stays as written.
TEST(ConversionImport, NamesAreRespelledBeforeMatching) {
  ImportBench us;
  us.SetCountry(1);
  us.Add(1, "Meter", "Inch", 39, 0);
  us.questions.AnswerEveryNew(NewConversionAnswer::Yes);
  EXPECT_TRUE(
      us.Conversions("[Distance]\r\nMetre,Inch,39.37,0\r\nKilometre,Mile,0.62,0\r\n"
                     "Diameter in metre,Millimetre,1,0"));
  EXPECT_EQ(Names(us.data[1]), "Meter>Inch;Kilometer>Mile;Diameter in metre>Millimeter;");
  EXPECT_EQ(us.data[1].conversions[0].rate, 39.37L);
  EXPECT_EQ(us.questions.newQuestions[0],
            "Kilometer - Mile does not exist in Distance\nDo you want to create it?");

  ImportBench gb;
  gb.questions.AnswerEveryNew(NewConversionAnswer::Yes);
  EXPECT_TRUE(gb.Conversions("[Area & Volume]\r\nLiter,Cubic meter,0.001,0"));
  EXPECT_EQ(Names(gb.data[6]), "Litre>Cubic metre;");
  EXPECT_EQ(Units(gb.data[6]), "Litre=15;Cubic metre=15;");
}

TEST(ConversionImport, ErrorsAreNumberedByTheLineTheyAreOn) {
  ImportBench bench;
  bench.Conversions("\r\n\r\n[Distance]\r\n\r\n x,y,1,0");
  ASSERT_EQ(bench.messages.shown.size(), 1u);
  EXPECT_EQ(bench.messages.shown[0].text,
            Halted(6, " x,y,1,0", "First unit name can not start with a space"));
}

// Both limits are checked over the whole text before any record is stored. That is why c,d is
// missing in the refused cases although it stands ahead of the long line, whereas a fault inside a
// record keeps what came before it.
TEST(ConversionImport, LongLineOrLargeTextIsRefusedBeforeAnyChange) {
  const std::string start = "[Tolvan V2.00]\r\n[Distance]\r\nc,d,1,0\r\n";  // 37 bytes
  const std::string fits = "a,b,1,0 " + std::string(247, 'x');              // 255 characters
  struct Case {
    std::string text;
    const char* names;    // what the import leaves
    const char* message;  // nullptr: it succeeds
  };
  // Each limit is tried one step past and exactly at its edge: 256 and 255 characters, then 65,536
  // and 65,535 bytes. The 37 subtracted is the length of start (16 + 12 + 9 bytes), so it must
  // follow any change to that string. The run of carriage returns does not count as an overlong
  // line.
  const Case cases[] = {
      {start + fits + "x", "",
       "Import aborted. Line 4 is too long\r\nA line holds at most 255 characters"},
      {start + fits, "c>d;a>b;", nullptr},
      {start + std::string(65536 - 37, '\r'), "",
       "Import aborted. The file is too large\r\nAn import file holds at most 65,535 bytes"},
      {start + std::string(65535 - 37, '\r'), "c>d;", nullptr},
  };
  for (const auto& c : cases) {
    ImportBench bench;
    bench.questions.AnswerEveryNew(NewConversionAnswer::Yes);
    // Passes the text straight to ImportText with its own header, so the byte count is exactly the
    // one built above.
    EXPECT_EQ(ImportText(bench.context, c.text, ImportKind::Conversions), c.message == nullptr);
    EXPECT_EQ(Names(bench.data[1]), c.names);
    if (c.message) {
      EXPECT_EQ(bench.messages.Texts(), std::vector<std::string>{c.message});
    } else {
      EXPECT_TRUE(bench.messages.shown.empty());
    }
  }
}

// The limits apply per category, and they stop only additions: updating f5, t5 works in a full
// table, while the new pair f5, new is refused.
TEST(ConversionImport, FullTablesStopTheImport) {
  ImportBench bench;
  bench.questions.AnswerEveryNew(NewConversionAnswer::Yes);
  for (int i = 0; i < MAX_CONVERSIONS; ++i) {
    std::string n = std::to_string(i);
    bench.Add(1, ("f" + n).c_str(), ("t" + n).c_str(), 1, 0);
  }
  EXPECT_TRUE(bench.Conversions("[Distance]\r\nf5,t5,2,0"));  // an update still fits
  EXPECT_FALSE(bench.Conversions("[Distance]\r\nf5,new,2,0"));
  EXPECT_EQ(bench.data[1].conversions.size(), static_cast<size_t>(MAX_CONVERSIONS));
  EXPECT_EQ(bench.messages.Texts().back(),
            Aborted(3, "f5,new,2,0", "Distance already holds as many conversions as it can (799)"));

  ImportBench units;
  units.questions.AnswerEveryNew(NewConversionAnswer::Yes);
  for (int i = 0; i < MAX_UNITS - 1; ++i) units.Unit(2, ("u" + std::to_string(i)).c_str(), 15);
  EXPECT_FALSE(units.Conversions("[Time]\r\nu1,n1,1,0\r\nn2,n3,1,0"));  // one unit fits, two do not
  EXPECT_EQ(units.data[2].units.size(), static_cast<size_t>(MAX_UNITS));
  EXPECT_EQ(Names(units.data[2]), "u1>n1;");
  EXPECT_EQ(units.messages.Texts().back(),
            Aborted(4, "n2,n3,1,0", "Time already holds as many units as it can (1,927)"));
}

}  // namespace
}  // namespace tolvan
