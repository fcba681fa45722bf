// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tables the find benchmarks search: the default data, and the same
// with every category filled up to its capacity (799 conversions, 1,927
// unit records each); and the shipped table of other names.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/find/alias_table.h"
#include "core/settings/profile_store.h"
#include "core/transfer/import.h"
#include "tests/support/fake_import_questions.h"
#include "tests/support/fakes.h"

namespace tolvan::bench {

namespace fs = std::filesystem;
inline const fs::path DATASET = TOLVAN_DATASET_DIR;

inline ConversionData DefaultData() {
  ConversionData data;
  FakeMessageBoxes messages;
  FakeImportQuestions questions;
  questions.AnswerEveryNew(NewConversionAnswer::YesToAll);
  ProfileStore settings(fs::temp_directory_path() / "tolvan-find-bench-no-such.ini");
  ImportContext context{data, messages, questions, settings, 44};
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(DATASET))
    if (entry.path().extension() == ".tvl") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (const auto& file : files) ImportFile(context, file, ImportKind::Conversions);
  ImportFile(context, DATASET / "levels.usl", ImportKind::UserLevels);
  return data;
}

// The default data with every category filled up: new units, named from a
// few syllables so that their names differ all along, each linked to the
// category's first unit, and unit records up to the capacity.
inline ConversionData FullData() {
  ConversionData data = DefaultData();
  const char* syllables[] = {"ka", "lo", "mi", "ne", "tor", "vex", "qua", "bri", "dun", "sel"};
  for (Category c = 0; c < CATEGORY_COUNT; ++c) {
    auto& t = data[c];
    const std::string hub(NameOf(t.conversions.front().to));
    for (int i = 0; t.conversions.size() < std::size_t(MAX_CONVERSIONS); ++i) {
      std::string name;
      for (int n = i + 1; n > 0; n /= 10) name += syllables[n % 10];
      name[0] = static_cast<char>(name[0] - 'a' + 'A');
      name += " " + std::to_string(i);
      t.conversions.push_back(MakeConversion(name, hub, 1.5L + i, 0));
      if (t.units.size() < std::size_t(MAX_UNITS)) {
        UnitRecord u;
        SetName(u.name, name);
        u.levels = static_cast<LevelMask>(1 + i % 15);
        t.units.push_back(u);
      }
    }
    while (t.units.size() < std::size_t(MAX_UNITS)) {
      UnitRecord u;
      SetName(u.name, "Unused " + std::to_string(t.units.size()));
      u.levels = ALL_LEVELS;
      t.units.push_back(u);
    }
  }
  return data;
}

inline AliasTable Aliases() {
  auto read = LoadAliasTable(DATASET / ALIAS_TABLE_FILE);
  return read.table.value_or(AliasTable{});
}

}  // namespace tolvan::bench
