// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/table_ops.h"

#include <new>

#include "core/data/spelling.h"
#include "core/platform/text_encoding.h"

namespace tolvan {
namespace {

// Changes the conversion and unit tables, one category at a time except when everything is
// cleared. Functions that take a category check it before they index the data, and a bad category
// or position leaves the tables unchanged. Adding works on a respelled copy, tests for a duplicate
// and for room, then grows the conversion table before the unit table. Removing goes the same way:
// the record first, then the units that no remaining record names. A position is a plain index, so
// a removal shifts the later ones and a position kept from before may then mean another record.
bool ValidPosition(const CategoryTables& tables, int position) {
  return position >= 0 && position < static_cast<int>(tables.conversions.size());
}

bool ValidCategory(Category category) { return category >= 0 && category < CATEGORY_COUNT; }

// Empties a table and gives its storage back.
template <typename Table>
void Release(Table& table) {
  // The empty temporary takes over the old storage and frees it at the end of the statement;
  // clearing a vector would keep its capacity allocated.
  Table().swap(table);
}

// True when some conversion of the table names `name` on either side.
bool NameInUse(const CategoryTables& tables, std::string_view name) {
  for (const auto& record : tables.conversions) {
    // Both sides count, since a unit may appear only as the target of a conversion.
    if (SameShownText(NameOf(record.from), name) || SameShownText(NameOf(record.to), name))
      return true;
  }
  return false;
}

// The record as it enters a table: zero-filled after each name.
ConversionRecord Clean(const ConversionRecord& record) {
  return MakeConversion(NameOf(record.from), NameOf(record.to), record.rate, record.offset);
}

}  // namespace

EnsureResult EnsureUnit(ConversionData& data, Category category, std::string_view name,
                        LevelMask newUnitMask) {
  // A bad category shares the TableFull result, and the test must come before data[category] is
  // formed.
  if (!ValidCategory(category)) return EnsureResult::TableFull;
  auto& units = data[category].units;
  // Looked up before the capacity test, so a known name gives Exists even in a full table.
  if (FindUnit(data, category, name)) return EnsureResult::Exists;
  if (static_cast<int>(units.size()) >= MAX_UNITS) return EnsureResult::TableFull;
  UnitRecord unit;
  SetName(unit.name, name);
  unit.levels = newUnitMask;
  try {
    units.push_back(unit);  // leaves the table as it was when it cannot grow
  } catch (const std::bad_alloc&) {
    return EnsureResult::OutOfMemory;
  }
  return EnsureResult::Created;
}

AddOutcome AddConversion(ConversionData& data, Category category, const ConversionRecord& record,
                         int countryCode, LevelMask newUnitMask) {
  if (!ValidCategory(category)) return {AddResult::TableFull, -1};
  // The views from and to point into this local copy, so they stay usable when push_back moves the
  // table's own records.
  const ConversionRecord spelled = Clean(NormaliseConversionSpelling(record, countryCode));
  const std::string_view from = NameOf(spelled.from);
  const std::string_view to = NameOf(spelled.to);
  if (auto existing = FindConversion(data, category, from, to)) {
    return {AddResult::Exists, *existing};
  }
  auto& tables = data[category];
  if (static_cast<int>(tables.conversions.size()) >= MAX_CONVERSIONS) {
    return {AddResult::TableFull, -1};
  }
  // Refuse before changing anything when the units the record introduces
  // would not fit, so a full unit table never leaves a unitless conversion.
  int newUnits = FindUnit(data, category, from) ? 0 : 1;
  // A record with the same name on both sides brings in one unit at most. With 1,926 of 1,927
  // units stored, two new names give 1,928 and are refused, while one new name gives 1,927 and
  // fits.
  if (!SameShownText(to, from) && !FindUnit(data, category, to)) ++newUnits;
  if (static_cast<int>(tables.units.size()) + newUnits > MAX_UNITS) {
    return {AddResult::TableFull, -1};
  }
  try {
    tables.conversions.push_back(spelled);
  } catch (const std::bad_alloc&) {
    return {AddResult::OutOfMemory, -1};
  }
  const int position = static_cast<int>(tables.conversions.size()) - 1;
  for (std::string_view name : {from, to}) {
    // Exists is a normal outcome here: the name may be known already, or the first pass may have
    // just created it for a record with equal names.
    EnsureResult unit = EnsureUnit(data, category, name, newUnitMask);
    if (unit == EnsureResult::OutOfMemory || unit == EnsureResult::TableFull) {
      // The valid position tells this case from the failure above, where nothing was added and the
      // position is -1.
      return {AddResult::OutOfMemory, position};  // the conversion stays added
    }
  }
  return {AddResult::Added, position};
}

void ReplaceConversion(ConversionData& data, Category category, int position,
                       const ConversionRecord& record) {
  if (!ValidCategory(category) || !ValidPosition(data[category], position)) return;
  // Only the record changes: its names are not respelled or compared with other records, and no
  // unit is added or dropped.
  data[category].conversions[position] = Clean(record);
}

void SetConversionNumbers(ConversionData& data, Category category, int position, Extended rate,
                          Extended offset) {
  if (!ValidCategory(category) || !ValidPosition(data[category], position)) return;
  auto& record = data[category].conversions[position];
  record.rate = rate;
  record.offset = offset;
}

bool RemoveConversion(ConversionData& data, Category category, int position) {
  if (!ValidCategory(category) || !ValidPosition(data[category], position)) return false;
  auto& tables = data[category];
  // A copy is needed because the erase puts the next record in this place, while the loop below
  // still reads the removed names.
  const ConversionRecord removed = tables.conversions[position];
  // Erasing moves the later records down and never allocates.
  tables.conversions.erase(tables.conversions.begin() + position);
  if (tables.conversions.empty()) Release(tables.conversions);
  for (std::string_view name : {NameOf(removed.from), NameOf(removed.to)}) {
    // Runs after the erase, so the removed record doesn't count as a user of its own units.
    // Removing "Mile - Yard" while "Mile - Foot" remains keeps Mile and drops Yard.
    if (NameInUse(tables, name)) continue;
    // The unit can be absent, for example when AddConversion ran out of memory for it, or when
    // both names were equal and the first pass erased it.
    if (auto unit = FindUnit(data, category, name)) {
      tables.units.erase(tables.units.begin() + *unit);
      if (tables.units.empty()) Release(tables.units);
    }
  }
  return true;
}

void RemoveAllConversions(ConversionData& data, Category category) {
  if (!ValidCategory(category)) return;
  // The unit table is kept here, unlike in RemoveConversion and ClearAllTables.
  Release(data[category].conversions);
}

void ClearAllTables(ConversionData& data) {
  for (Category c = 0; c < CATEGORY_COUNT; ++c) {
    Release(data[c].conversions);
    Release(data[c].units);
  }
}

}  // namespace tolvan
