// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/transfer/export.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <iterator>

#include "core/transfer/import.h"
#include "tests/support/pipe_guard.h"
#include "transfer_support.h"

namespace tolvan {
namespace {

using test::ImportBench;
using test::Names;
using test::Units;

// Checks the text that exports of conversions and user levels produce, byte for byte, and what
// happens when the file cannot be created or written. Sample() supplies the tables: the index into
// ConversionData is the category, and bit n of a mask selects index n. Some tests write to a
// StringSink or FailingSink, where only text and messages matter; others use real paths, where the
// file system decides. FakeMessageBoxes collects the error texts for comparison. The last test
// feeds exported text to ImportText and compares the resulting tables with the originals.
ConversionData Sample() {
  ConversionData d;
  d[0].conversions.push_back(MakeConversion("Pound", "Shilling", 20, 0));
  d[1].conversions.push_back(MakeConversion("Foot", "Metre", 0.3048L, 0));
  // One third has no finite decimal form and 1e-7 needs an exponent, so this record shows both the
  // cut to 16 digits and the three-digit exponent in 1e-007.
  d[1].conversions.push_back(MakeConversion("Third", "One", 1.0L / 3, 1e-7L));
  d[3].conversions.push_back(MakeConversion("GMT", "CET", 1, -60));
  d[7].conversions.push_back(MakeConversion("Knot", "km/h", 1.852L, 0));
  auto unit = [](const char* name, LevelMask m) {
    UnitRecord u;
    SetName(u.name, name);
    u.levels = m;
    return u;
  };
  // Bit n of levels stands for level n + 1: 10 is binary 1010, so Foot is written with 2,4; 0
  // leaves Metre as a bare name; 15 gives Lonely 1,2,3,4.
  d[1].units = {unit("Foot", 10), unit("Metre", 0), unit("Lonely", 15)};
  d[7].units = {unit("Knot", 1)};
  return d;
}

TEST(Export, ConversionFileByteForByte) {
  struct Case {
    CategoryMask mask;
    std::string text;
  };
  // The fields depend on the category: Currency leaves out the offset and World Time leaves out
  // the rate, while Distance and Speed write both. A chosen category without records still gets
  // its heading, and no line break follows the last line.
  const Case cases[] = {
      {1u << 1,
       "[Tolvan V2.00]\r\n\r\n[Distance]\r\n\"Foot\",\"Metre\",0.3048,0\r\n"
       "\"Third\",\"One\",0.3333333333333333,1e-007"},
      {(1u << 0) | (1u << 3) | (1u << 7),
       "[Tolvan V2.00]\r\n\r\n[Currency & Commodities]\r\n\"Pound\",\"Shilling\",20\r\n\r\n"
       "[World Time]\r\n\"GMT\",\"CET\",-60\r\n\r\n[Speed]\r\n\"Knot\",\"km/h\",1.852,0"},
      {1u << 2, "[Tolvan V2.00]\r\n\r\n[Time]"},
      {ALL_CATEGORIES_MASK,
       "[Tolvan V2.00]\r\n\r\n[Currency & Commodities]\r\n\"Pound\",\"Shilling\",20\r\n\r\n"
       "[Distance]\r\n\"Foot\",\"Metre\",0.3048,0\r\n\"Third\",\"One\",0.3333333333333333,1e-007"
       "\r\n\r\n[Time]\r\n\r\n[World Time]\r\n\"GMT\",\"CET\",-60\r\n\r\n[Science & Technology]"
       "\r\n\r\n[Weight]\r\n\r\n[Area & Volume]\r\n\r\n[Speed]\r\n\"Knot\",\"km/h\",1.852,0"
       "\r\n\r\n[Miscellaneous]"},
  };
  ConversionData data = Sample();
  for (const auto& c : cases) {
    StringSink sink;
    FakeMessageBoxes messages;
    EXPECT_TRUE(ExportConversions(data, c.mask, sink, messages));
    EXPECT_EQ(sink.text, c.text);
    EXPECT_TRUE(messages.shown.empty());
  }
}

TEST(Export, UserLevelFileByteForByte) {
  ConversionData data = Sample();
  StringSink sink;
  FakeMessageBoxes messages;
  // Bits 1, 7 and 8 pick Distance, Speed and Miscellaneous. data[8] has no units, so only its
  // heading appears.
  EXPECT_TRUE(ExportUserLevels(data, (1u << 1) | (1u << 7) | (1u << 8), sink, messages));
  EXPECT_EQ(sink.text,
            "[Tolvan V2.00 User Levels]\r\n\r\n[Distance]\r\n\"Foot\",2,4\r\n\"Metre\"\r\n"
            "\"Lonely\",1,2,3,4\r\n\r\n[Speed]\r\n\"Knot\",1\r\n\r\n[Miscellaneous]");
}

// Fails every write from the n-th on.
class FailingSink : public ExportSink {
 public:
  explicit FailingSink(int okWrites) : left_(okWrites) {}
  // The comparison uses the value before the decrement: okWrites = 2 gives true, true, then false,
  // and the count stays below zero from there.
  bool Write(std::string_view) override { return left_-- > 0; }

 private:
  int left_;
};

TEST(Export, WriteFailuresAreReportedByWhatFailed) {
  struct Case {
    int okWrites;
    const char* message;
  };
  // The wordings differ in one word, "write" for header and section lines and "writing" for
  // records. Distance has records in both tables, so okWrites = 2 reaches a record in both kinds
  // of export.
  const Case cases[] = {
      {0, "Export aborted. An error occurred write export file"},    // header
      {1, "Export aborted. An error occurred write export file"},    // first section line
      {2, "Export aborted. An error occurred writing export file"},  // first record line
  };
  ConversionData data = Sample();
  for (const auto& c : cases) {
    for (bool levels : {false, true}) {
      FailingSink sink(c.okWrites);
      FakeMessageBoxes messages;
      bool ok = levels ? ExportUserLevels(data, 1u << 1, sink, messages)
                       : ExportConversions(data, 1u << 1, sink, messages);
      EXPECT_FALSE(ok);
      // Exactly one message means the export stops at the first failed write, although the sink
      // would refuse later ones too.
      ASSERT_EQ(messages.shown.size(), 1u);
      EXPECT_EQ(messages.shown[0].text, c.message);
      EXPECT_EQ(messages.shown[0].icon, MsgIcon::Stop);
    }
  }
}

TEST(Export, FilesAreCreatedOrReported) {
  test::TempFolder folder;
  ConversionData data = Sample();
  FakeMessageBoxes messages;
  // The old file is longer than the new text, so overwriting it without cutting it off would leave
  // x characters at the end.
  auto path = folder.Write("old.tvl", std::string(500, 'x'));
  EXPECT_TRUE(ExportConversions(data, path, 1u << 2, messages));
  EXPECT_EQ(test::ReadText(path), "[Tolvan V2.00]\r\n\r\n[Time]");

  // A missing parent folder and a path that is itself a folder give the same message.
  EXPECT_FALSE(ExportUserLevels(data, folder.File("no/such/dir.usl"), 1, messages));
  EXPECT_FALSE(ExportUserLevels(data, folder.Path(), 1, messages));
  EXPECT_EQ(messages.Texts(),
            (std::vector<std::string>{"Export aborted. Can't create export file",
                                      "Export aborted. Can't create export file"}));
  // This Linux device opens normally but refuses data for lack of space, so the export gets past
  // creation and fails on its header.
  if (std::filesystem::exists("/dev/full")) {
    FakeMessageBoxes full;
    EXPECT_FALSE(ExportConversions(data, "/dev/full", 1, full));
    EXPECT_EQ(full.Texts(),
              std::vector<std::string>{"Export aborted. An error occurred write export file"});
  }
}

// A file limit below the export's size stands in for a full disk: every
// write past it fails, as on a disk with no room left.
class FileSizeLimit {
 public:
  // The limit holds for the whole process, so keep this object's scope to the export alone. Only
  // the soft limit drops, which lets the destructor raise it again without privileges.
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);  // a failed write, not a killed program
    struct rlimit limit = old_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  // The limit goes back first, so the low limit is never in force together with a default SIGXFSZ
  // action, which would end the program.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldSignal_);
  }

 private:
  struct rlimit old_ {};
  void (*oldSignal_)(int) = SIG_DFL;
};

// An export that fails part-way leaves the file it was to replace as it
// was, and nothing beside it.
TEST(Export, AFailedExportLeavesTheOldFile) {
  test::TempFolder folder;
  ConversionData data = Sample();
  // A line such as "Acre 0","Square foot",43560,0 takes 32 bytes with its line break, so 400 of
  // them need at least 12,800 bytes and cross the 4096 limit among the records.
  for (int i = 0; i < 400; ++i) {
    data[6].conversions.push_back(
        MakeConversion("Acre " + std::to_string(i), "Square foot", 43560 + i, 0));
  }
  const std::string old(12 * 1024, 'o');
  for (bool levels : {false, true}) {
    SCOPED_TRACE(levels ? "user levels" : "conversions");
    if (levels) {
      // Sample() has too few units to reach the limit. These lines take at least 25 bytes, so 400
      // add 10,000 or more.
      for (int i = 0; i < 400; ++i) {
        UnitRecord u;
        SetName(u.name, "Unit number " + std::to_string(i));
        u.levels = 15;
        data[6].units.push_back(u);
      }
    }
    // Written before the limit starts, because these 12 KiB would exceed it themselves.
    const auto path = folder.Write("backup.tvl", old);
    FakeMessageBoxes messages;
    bool ok = true;
    {
      FileSizeLimit full(4096);
      ok = levels ? ExportUserLevels(data, path, ALL_CATEGORIES_MASK, messages)
                  : ExportConversions(data, path, ALL_CATEGORIES_MASK, messages);
    }
    EXPECT_FALSE(ok);
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"Export aborted. An error occurred writing export file"});
    EXPECT_EQ(test::ReadText(path), old);
    // Counting the folder's entries catches a temporary file left behind under whatever name.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
  }
}

// The file replaced keeps its mode; a pipe that nobody reads is refused
// at once rather than waited on.
TEST(Export, ReplacedFilesKeepTheirModeAndPipesDoNotWait) {
  test::TempFolder folder;
  ConversionData data = Sample();
  FakeMessageBoxes messages;
  const auto path = folder.Write("private.tvl", "old");
  ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
  ASSERT_TRUE(ExportConversions(data, path, 1u << 2, messages));
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(test::ReadText(path), "[Tolvan V2.00]\r\n\r\n[Time]");

  test::PipeGuard pipe(folder.File("pipe"), test::PipeGuard::Side::Writes);
  ASSERT_TRUE(pipe.Made());
  EXPECT_FALSE(ExportConversions(data, pipe.Path(), 1u << 2, messages));
  // The list is shared with the first export, so a single text also shows that the first one
  // reported nothing.
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Export aborted. Can't create export file"});
  EXPECT_FALSE(pipe.Finish()) << "the export waited for a reader";
  // Renaming a finished file over the path would have turned the pipe into a regular file.
  EXPECT_TRUE(std::filesystem::is_fifo(pipe.Path()));
}

TEST(Export, WaitCursorWhileWritingOnEveryPath) {
  test::TempFolder folder;
  ConversionData data = Sample();
  struct Case {
    std::filesystem::path path;
    bool ok;
  };
  const Case cases[] = {
      {folder.File("out.tvl"), true},
      {folder.File("no/such/dir.tvl"), false},  // cannot be created
      {"/dev/full", false},                     // writing fails
  };
  for (const auto& c : cases) {
    if (c.path == "/dev/full" && !std::filesystem::exists(c.path)) continue;
    for (bool levels : {false, true}) {
      FakeCursor cursor;
      FakeMessageBoxes messages;
      bool ok = levels ? ExportUserLevels(data, c.path, 1u << 1, messages, &cursor)
                       : ExportConversions(data, c.path, 1u << 1, messages, &cursor);
      EXPECT_EQ(ok, c.ok) << c.path;
      // The log must match in full, so a return that skips a cursor change, or makes one twice,
      // shows up here.
      EXPECT_EQ(cursor.log, "WA") << c.path;
    }
  }
}

TEST(Export, ExportThenImportGivesTheTablesBack) {
  ConversionData data = Sample();
  data[4].conversions.push_back(MakeConversion("Kelvin", "Celsius", 1, 273.15L));
  data[5].conversions.push_back(
      MakeConversion("a, b \"", "c", 2, 0));  // cannot be read back as written
  // Placed after the unreadable record in the same category, so its return shows that the import
  // goes on past a bad line.
  data[5].conversions.push_back(MakeConversion("Grain", "Milligram", 64.79891L, 0));
  StringSink conversions, levels;
  FakeMessageBoxes messages;
  ASSERT_TRUE(ExportConversions(data, ALL_CATEGORIES_MASK, conversions, messages));
  ASSERT_TRUE(ExportUserLevels(data, ALL_CATEGORIES_MASK, levels, messages));

  ImportBench bench;
  bench.Setting("AutoNewConversions", 1);
  EXPECT_TRUE(ImportText(bench.context, conversions.text, ImportKind::Conversions));
  ASSERT_EQ(bench.messages.shown.size(), 1u);  // the name with a quote in it
  EXPECT_EQ(bench.messages.shown[0].text.substr(0, 31), "Import halted. Error in line 19");
  // Taking the unreadable record out of the expected tables makes the indexes line up in the loop
  // below.
  data[5].conversions.erase(data[5].conversions.begin());
  bench.messages.shown.clear();
  // Levels come second because they apply only to units that already exist, and here the
  // conversion import creates those.
  EXPECT_TRUE(ImportText(bench.context, levels.text, ImportKind::UserLevels));
  // "Lonely" is used by no conversion, so it cannot come back.
  EXPECT_EQ(bench.messages.Texts(),
            std::vector<std::string>{
                "The unit Lonely does not exist in Distance\r\nThe unit cannot be added"});

  for (Category c = 0; c < CATEGORY_COUNT; ++c) {
    EXPECT_EQ(Names(bench.data[c]), Names(data[c])) << c;
    for (size_t i = 0; i < data[c].conversions.size(); ++i) {
      const auto& a = data[c].conversions[i];
      const auto& b = bench.data[c].conversions[i];
      // 16 significant digits survive the text.
      EXPECT_NEAR(static_cast<double>(b.rate), static_cast<double>(a.rate),
                  1e-15 * static_cast<double>(a.rate < 0 ? -a.rate : a.rate));
      // Currency lines carry no offset, so there is nothing to compare for category 0.
      if (c != 0) {
        EXPECT_EQ(FormatFileNumber(b.offset), FormatFileNumber(a.offset));
      }
    }
  }
  // Third and One have no unit record in Sample(), so their 15 comes from the conversion import.
  // The levels file then set Foot to 10 and, through its bare name, Metre to 0.
  EXPECT_EQ(Units(bench.data[1]), "Foot=10;Metre=0;Third=15;One=15;");
  EXPECT_EQ(Units(bench.data[7]), "Knot=1;km/h=15;");
}

}  // namespace
}  // namespace tolvan
