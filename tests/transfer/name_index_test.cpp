// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/transfer/name_index.h"

#include <gtest/gtest.h>

#include <random>

namespace tolvan {
namespace {

// The index must answer exactly as the searches in table order, also on
// tables a loaded file can hold: the same pair stored twice, either way round.
TEST(NameIndex, AgreesWithTheSearchesInTableOrder) {
  std::mt19937 random(7);
  const char* names[] = {"a", "b", "c", "d", "e", "A"};
  auto pick = [&] { return names[random() % 6]; };
  for (int round = 0; round < 200; ++round) {
    ConversionData data;
    const Category c = round % CATEGORY_COUNT;
    for (int i = 0, n = random() % 8; i < n; ++i) {
      data[c].conversions.push_back(MakeConversion(pick(), pick(), i, 0));
      UnitRecord u;
      SetName(u.name, pick());
      u.levels = i;
      data[c].units.push_back(u);
    }
    NameIndex index(data);
    for (int step = 0; step < 30; ++step) {
      const char* a = pick();
      const char* b = pick();
      ASSERT_EQ(index.Conversion(c, a, b), FindConversion(data, c, a, b));
      ASSERT_EQ(index.Unit(c, a), FindUnit(data, c, a));
      bool used = false;
      for (const auto& r : data[c].conversions) used |= NameOf(r.from) == a || NameOf(r.to) == a;
      ASSERT_EQ(index.UsedByConversion(c, a), used);
      if (random() % 3 == 0) {
        data[c].conversions.push_back(MakeConversion(a, b, step, 0));
        index.ConversionAppended(c);
      } else if (random() % 3 == 0) {
        UnitRecord u;
        SetName(u.name, b);
        data[c].units.push_back(u);
        index.UnitAppended(c);
      }
    }
  }
}

}  // namespace
}  // namespace tolvan
