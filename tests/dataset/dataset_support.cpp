// SPDX-License-Identifier: GPL-3.0-or-later
#include "dataset_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/data/spelling.h"
#include "core/settings/profile_store.h"
#include "core/transfer/import.h"
#include "core/transfer/import_questions.h"
#include "tests/support/fake_import_questions.h"

namespace tolvan::dataset {
namespace {

// "p/q" or "p" as an Extended, each part read at full precision.
Extended Fraction(const std::string& text) {
  const auto slash = text.find('/');
  // Without a slash find returns npos, and substr(0, npos) is the whole text, so this line serves
  // "p" as well as "p/q".
  const Extended p = std::strtold(text.substr(0, slash).c_str(), nullptr);
  if (slash == std::string::npos) return p;
  // Dividing in Extended keeps a ratio such as 1/3 from being cut to a fixed run of decimals.
  return p / std::strtold(text.substr(slash + 1).c_str(), nullptr);
}

}  // namespace

std::vector<MapRow> ReadUnitsMap() {
  std::ifstream in(TOLVAN_DATASET_MAP);
  std::vector<MapRow> rows;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> f;
    std::stringstream s(line);
    for (std::string field; std::getline(s, field, '\t');) f.push_back(field);
    // A tab at the end of a line yields no further field, so an empty last column would leave
    // seven; "-" stands there instead and is turned into "" below.
    if (f.size() != 8) {
      ADD_FAILURE() << "units_map.tsv: bad line " << line;
      continue;
    }
    MapRow row;
    row.category = std::stoi(f[0]);
    row.reference = f[1];
    row.unit = f[2];
    row.lowestLevel = std::stoi(f[3]);
    row.a = Fraction(f[4]);
    row.b = Fraction(f[5]);
    row.unitsExpr = f[6] == "-" ? "" : f[6];
    row.refExpr = f[7] == "-" ? "" : f[7];
    rows.push_back(row);
  }
  return rows;
}

ConversionData LoadDefaultData(int countryCode, FakeMessageBoxes& messages) {
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(TOLVAN_DATASET_DIR))
    if (entry.path().extension() == ".tvl") files.push_back(entry.path());
  // directory_iterator promises no order; sorting makes the files import in the same sequence on
  // each run and machine.
  std::sort(files.begin(), files.end());
  EXPECT_FALSE(files.empty());

  ConversionData data;
  FakeImportQuestions questions;
  questions.AnswerEveryNew(NewConversionAnswer::YesToAll);
  // A settings file that does not exist: the import's defaults apply.
  ProfileStore settings(fs::path(testing::TempDir()) / "tolvan-dataset-no-such.ini");
  ImportContext context{data, messages, questions, settings, countryCode};
  for (const auto& file : files)
    EXPECT_TRUE(ImportFile(context, file, ImportKind::Conversions)) << file;
  EXPECT_TRUE(
      ImportFile(context, fs::path(TOLVAN_DATASET_DIR) / "levels.usl", ImportKind::UserLevels));
  EXPECT_TRUE(questions.categoryQuestions.empty());
  return data;
}

std::string Respelled(const std::string& name, int countryCode) {
  // The name travels in a throwaway record because the speller takes a whole UnitRecord; the
  // returned std::string owns its characters and outlives that record.
  UnitRecord record;
  SetName(record.name, name);
  return std::string(NameOf(NormaliseUnitSpelling(record, countryCode).name));
}

long double RelativeError(Extended got, Extended want) {
  // Dividing by a want of 0 would give infinity, or NaN for 0 / 0, and a NaN fails EXPECT_LE even
  // when the result is right.
  if (want == 0) return std::fabs(got);
  return std::fabs(got - want) / std::fabs(want);
}

}  // namespace tolvan::dataset
