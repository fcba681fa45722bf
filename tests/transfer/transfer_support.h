// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the transfer tests share: a temporary folder with a settings file,
// the tables, and the scripted message boxes and questions.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/data/conversion_data.h"
#include "core/settings/profile_store.h"
#include "core/transfer/import.h"
#include "core/transfer/import_questions.h"
#include "tests/support/fake_import_questions.h"
#include "tests/support/fakes.h"
#include "tests/support/test_support.h"

namespace tolvan::test {

// Tables, settings, fakes and the context that joins them.
struct ImportBench {
  // Members are initialised in the order they are declared: settings needs the folder, and context
  // needs everything above it. Keep folder first and context last.
  TempFolder folder;
  ProfileStore settings{folder.File("TOLVAN.INI")};
  ConversionData data;
  FakeMessageBoxes messages;
  FakeImportQuestions questions;
  int country = 44;
  ImportContext context{data, messages, questions, settings, country};

  ImportBench() { context.countryCode = country; }
  void SetCountry(int c) { context.countryCode = c; }
  // Goes to the store that the context was given, so call it before the import that should see it.
  void Setting(const char* key, int value) { settings.WriteInt("Import/Export", key, value); }

  bool Conversions(const std::string& body) {
    return ImportText(context, "[Tolvan V2.00]\r\n" + body, ImportKind::Conversions);
  }
  bool UserLevels(const std::string& body) {
    return ImportText(context, "[Tolvan V2.00 User Levels]\r\n" + body, ImportKind::UserLevels);
  }
  // Writes straight to the table, with none of the import's checks, and creates no unit records.
  void Add(Category c, const char* from, const char* to, Extended rate, Extended offset) {
    data[c].conversions.push_back(MakeConversion(from, to, rate, offset));
  }
  void Unit(Category c, const char* name, LevelMask levels) {
    UnitRecord u;
    SetName(u.name, name);
    u.levels = levels;
    data[c].units.push_back(u);
  }
};

// Keeps table order, so a comparison also catches a wrong order or an extra entry. An empty table
// gives "".
inline std::string Names(const CategoryTables& t) {
  std::string s;
  for (const auto& c : t.conversions) {
    s += std::string(NameOf(c.from)) + ">" + std::string(NameOf(c.to)) + ";";
  }
  return s;
}
// Levels appear as the decimal mask: Inch with levels 1 and 3 gives "Inch=5;".
inline std::string Units(const CategoryTables& t) {
  std::string s;
  for (const auto& u : t.units)
    s += std::string(NameOf(u.name)) + "=" + std::to_string(u.levels) + ";";
  return s;
}

}  // namespace tolvan::test
