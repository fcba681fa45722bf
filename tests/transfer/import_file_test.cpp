// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/transfer/import.h"
#include "transfer_support.h"

namespace tolvan {
namespace {

using test::ImportBench;
using test::Names;

// Runs ImportFile on real files and checks its return value, the message boxes it shows and the
// tables it leaves. ImportBench supplies the temporary folder, the tables and the scripted
// answers. A successful user level import here follows a conversion import into the same bench,
// because levels are accepted only for units that a conversion uses. The last test imports one
// text with three kinds of line end and compares the copied results. Tables are picked by category
// index, such as 1 for Distance.
TEST(ImportFile, RefusedFilesAndTheirMessages) {
  struct Case {
    const char* name;  // nullptr: no such file
    std::string bytes;
    ImportKind kind;
    const char* message;
  };
  // The header has 14 characters, so big.tvl comes to 14 + 65,522 = 65,536 bytes, one more than
  // its message allows. levels.usl and conv.tvl each carry a good header of the other kind: the
  // header must agree with the kind the caller asks for.
  const Case cases[] = {
      {nullptr, "", ImportKind::Conversions, "Import aborted. Can't open import file"},
      {"empty.tvl", "", ImportKind::Conversions, "Import aborted. Not a valid import file"},
      {"blank.tvl", "\r\n[Tolvan V2.00]", ImportKind::Conversions,
       "Import aborted. Not a valid import file"},
      {"bom.tvl", "\xEF\xBB\xBF[Tolvan V2.00]", ImportKind::Conversions,
       "Import aborted. Not a valid import file"},
      {"levels.usl", "[Tolvan V2.00 User Levels]", ImportKind::Conversions,
       "Import aborted. Not a valid import file"},
      {"conv.tvl", "[Tolvan V2.00]", ImportKind::UserLevels,
       "Import aborted. Not a valid import file"},
      {"big.tvl", "[Tolvan V2.00]" + std::string(65536 - 14, '\r'), ImportKind::Conversions,
       "Import aborted. The file is too large\r\nAn import file holds at most 65,535 bytes"},
  };
  for (const auto& c : cases) {
    ImportBench bench;
    // This stored pair is the witness that a refused file leaves the tables as they were.
    bench.Add(1, "a", "b", 1, 0);
    auto path = c.name ? bench.folder.Write(c.name, c.bytes) : bench.folder.File("missing.tvl");
    EXPECT_FALSE(ImportFile(bench.context, path, c.kind)) << c.message;
    ASSERT_EQ(bench.messages.shown.size(), 1u);
    EXPECT_EQ(bench.messages.shown[0].text, c.message);
    EXPECT_EQ(bench.messages.shown[0].icon, MsgIcon::Stop);
    EXPECT_EQ(bench.messages.shown[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(Names(bench.data[1]), "a>b;");
  }
}

TEST(ImportFile, OnlyRegularFilesAreOpened) {
  ImportBench bench;
  auto fifo = bench.folder.File("pipe.tvl");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Neither a folder nor a pipe (whose opening would wait for a writer).
  for (const auto& path : {bench.folder.Path(), fifo}) {
    // Cleared for each path, so that the comparison below sees the message of this attempt alone.
    bench.messages.shown.clear();
    EXPECT_FALSE(ImportFile(bench.context, path, ImportKind::Conversions));
    EXPECT_EQ(bench.messages.Texts(),
              std::vector<std::string>{"Import aborted. Can't open import file"});
  }
}

TEST(ImportFile, ReadsTheFixturesWithAnyHeaderCase) {
  ImportBench bench;
  FakeCursor cursor;
  bench.context.cursor = &cursor;
  bench.Setting("AutoNewConversions", 1);
  auto dir = std::filesystem::path(TRANSFER_FIXTURES);
  EXPECT_TRUE(ImportFile(bench.context, dir / "sample.tvl", ImportKind::Conversions));
  EXPECT_TRUE(bench.messages.shown.empty());
  EXPECT_EQ(Names(bench.data[0]), "Pound Sterling>Shilling;");
  EXPECT_EQ(Names(bench.data[1]), "Inch>Centimetre;Foot>Inch;");
  EXPECT_EQ(Names(bench.data[3]), "<Current Time>>GMT;GMT>Paris;");
  EXPECT_EQ(bench.data[3].conversions[1].offset, -60);
  // Checked before the second import, so the log holds the cursor changes of one import.
  EXPECT_EQ(cursor.log, "WA");

  // Needs the units loaded above. Inch=5 is levels 1 and 3 (1 + 4). Yard is in no conversion, so
  // it is reported and passed over, and the import still returns true.
  EXPECT_TRUE(ImportFile(bench.context, dir / "sample.usl", ImportKind::UserLevels));
  EXPECT_EQ(test::Units(bench.data[1]), "Inch=5;Centimetre=15;Foot=0;");
  EXPECT_EQ(bench.messages.Texts(),
            std::vector<std::string>{
                "The unit Yard does not exist in Distance\r\nThe unit cannot be added"});
}

// The same file with CR LF, LF or CR line ends: the same conversions, the
// same levels and the same messages, with the same line numbers.
TEST(ImportFile, ReadsCrLfLfAndCrLineEndsAlike) {
  auto dir = std::filesystem::path(TRANSFER_FIXTURES);
  const std::string conversions =
      test::ReadText(dir / "sample.tvl") + "\r\n\r\n[Speed]\r\nKnot,Foot per second,x,0";
  const std::string levels = test::ReadText(dir / "sample.usl");
  ASSERT_NE(conversions.find("\r\n"), std::string::npos);
  auto withLineEnds = [](std::string text, const std::string& end) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
      // At the last byte compare sees just that one byte, so a final CR without LF is copied as it
      // is. With "\r" as the end, "a\r\nb" becomes "a\rb".
      if (text.compare(i, 2, "\r\n") == 0) {
        out += end;
        ++i;
      } else {
        out += text[i];
      }
    }
    return out;
  };
  // Holds copies, because the bench and its folder are gone when importIn returns.
  struct Result {
    std::string names[CATEGORY_COUNT];
    std::string units;
    Extended paris = 0;
    std::vector<std::string> messages;
  };
  // Each call starts from empty tables. The conversions go in first, since the levels file would
  // otherwise find no units to set.
  auto importIn = [&](const std::string& end) {
    ImportBench bench;
    bench.Setting("AutoNewConversions", 1);
    bench.messages.answers = {MsgAnswer::Ok};  // skip the faulty line
    EXPECT_TRUE(ImportFile(bench.context,
                           bench.folder.Write("in.tvl", withLineEnds(conversions, end)),
                           ImportKind::Conversions))
        << testing::PrintToString(end);
    EXPECT_TRUE(ImportFile(bench.context, bench.folder.Write("in.usl", withLineEnds(levels, end)),
                           ImportKind::UserLevels))
        << testing::PrintToString(end);
    Result r;
    for (Category c = 0; c < CATEGORY_COUNT; ++c) r.names[c] = Names(bench.data[c]);
    r.units = test::Units(bench.data[1]);
    // With any other number of conversions paris stays 0, which fails the check for -60 instead of
    // reading past the end.
    if (bench.data[3].conversions.size() == 2) r.paris = bench.data[3].conversions[1].offset;
    r.messages = bench.messages.Texts();
    return r;
  };
  // The CR LF result is checked against fixed values first, then serves as the measure for the
  // other two.
  const Result crlf = importIn("\r\n");
  EXPECT_EQ(crlf.names[0], "Pound Sterling>Shilling;");
  EXPECT_EQ(crlf.names[1], "Inch>Centimetre;Foot>Inch;");
  EXPECT_EQ(crlf.names[3], "<Current Time>>GMT;GMT>Paris;");
  EXPECT_EQ(crlf.paris, -60);
  EXPECT_EQ(crlf.units, "Inch=5;Centimetre=15;Foot=0;");
  ASSERT_EQ(crlf.messages.size(), 2u);
  // rfind from position 0 means "starts with". The line end after 15 keeps a number such as 150
  // from passing.
  EXPECT_EQ(crlf.messages[0].rfind("Import halted. Error in line 15\r\n", 0), 0u)
      << crlf.messages[0];
  for (const char* end : {"\n", "\r"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(end)));
    const Result other = importIn(end);
    for (Category c = 0; c < CATEGORY_COUNT; ++c) EXPECT_EQ(other.names[c], crlf.names[c]) << c;
    EXPECT_EQ(other.paris, crlf.paris);
    EXPECT_EQ(other.units, crlf.units);
    // Whole texts are compared, so a line counted twice or missed shows up as a different line
    // number.
    EXPECT_EQ(other.messages, crlf.messages);
  }
}

}  // namespace
}  // namespace tolvan
