// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the editing tests (the rules and the dialogs) and the window tests
// share: a byte-exact comparison of two tables, their pairs and units, the
// sample tables with every unit, and a fixture of the editing rules with
// tables, a settings file and message boxes of its own.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/data/conversion_data.h"
#include "core/editing/editing_state.h"
#include "core/editing/wizard_model.h"
#include "core/settings/profile_store.h"
#include "tests/support/fakes.h"
#include "tests/support/sample_data.h"
#include "tests/support/test_support.h"

namespace tolvan::test {

// Names and numbers equal to the last bit (rates compared by their bytes).
inline bool SameRecord(const ConversionRecord& a, const ConversionRecord& b) {
  return std::memcmp(a.from, b.from, sizeof a.from) == 0 &&
         std::memcmp(a.to, b.to, sizeof a.to) == 0 &&
         std::memcmp(&a.rate, &b.rate, EXTENDED_BYTES) == 0 &&
         std::memcmp(&a.offset, &b.offset, EXTENDED_BYTES) == 0;
}
inline bool SameTables(const ConversionData& a, const ConversionData& b) {
  for (Category c = 0; c < CATEGORY_COUNT; ++c) {
    const auto &x = a[c], &y = b[c];
    if (x.conversions.size() != y.conversions.size() || x.units.size() != y.units.size()) {
      return false;
    }
    for (size_t i = 0; i < x.conversions.size(); ++i) {
      if (!SameRecord(x.conversions[i], y.conversions[i])) return false;
    }
    for (size_t i = 0; i < x.units.size(); ++i) {
      if (std::memcmp(x.units[i].name, y.units[i].name, UNIT_NAME_SIZE) != 0 ||
          x.units[i].levels != y.units[i].levels) {
        return false;
      }
    }
  }
  return true;
}

inline std::vector<std::string> Pairs(const ConversionData& d, Category c) {
  std::vector<std::string> out;
  for (const auto& r : d[c].conversions) {
    out.push_back(std::string(NameOf(r.from)) + ">" + std::string(NameOf(r.to)));
  }
  return out;
}
inline std::vector<std::string> Units(const ConversionData& d, Category c) {
  std::vector<std::string> out;
  for (const auto& u : d[c].units) out.emplace_back(NameOf(u.name));
  return out;
}

// The sample tables with a unit record for every name, so that removals
// show which units go.
inline ConversionData SampleWithUnits() {
  ConversionData d = SampleConversionData();
  for (Category c = 0; c < CATEGORY_COUNT; ++c) {
    for (const auto& r : d[c].conversions) {
      for (std::string_view n : {NameOf(r.from), NameOf(r.to)}) {
        if (!FindUnit(d, c, n)) AddSampleUnit(d, c, std::string(n).c_str(), 15);
      }
    }
  }
  return d;
}

class EditingTest : public ::testing::Test {
 protected:
  void Remember(Category c, const char* from, const char* to) {
    settings.WriteText(CategorySectionName(c), "From", from);
    settings.WriteText(CategorySectionName(c), "To", to);
  }
  EditingContext Context(int country = 44) { return {data, settings, messages, country}; }

  TempFolder folder;
  ProfileStore settings{folder / "TOLVAN.INI"};
  ConversionData data = SampleWithUnits();
  FakeMessageBoxes messages;
  EditingState state;
};

}  // namespace tolvan::test
