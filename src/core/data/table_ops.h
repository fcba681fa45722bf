// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every change to the tables: adding, replacing and removing conversions and units.
#include "core/data/conversion_data.h"

namespace tolvan {

enum class AddResult {
  Added,
  Exists,       // a record of the pair exists; position says where
  OutOfMemory,  // a table could not grow
  TableFull,    // the conversion or unit table is at its capacity (799 / 1,927)
};

struct AddOutcome {
  AddResult result = AddResult::Added;
  int position = -1;  // the existing record for Exists, the new record for Added
};

// Respells the record for `countryCode`, then: Exists (nothing changed) when
// the pair is stored in either direction, even in a full table; TableFull
// (nothing changed) when the conversion table is full or the units the
// record introduces would not fit, or for a category outside 0..8;
// OutOfMemory with position -1 when the conversion table could not grow
// (unchanged), or with the new record's position when a unit table could
// not (the conversion stays added). Names enter zero-filled after their end.
// Units the record introduces get `newUnitMask` (see NewUnitMask).
AddOutcome AddConversion(ConversionData& data, Category category, const ConversionRecord& record,
                         int countryCode, LevelMask newUnitMask);
// Positions outside the table are ignored by these two.
void ReplaceConversion(ConversionData& data, Category category, int position,
                       const ConversionRecord& record);
void SetConversionNumbers(ConversionData& data, Category category, int position, Extended rate,
                          Extended offset);
// Removes the record and every unit that no remaining record names. Tables
// shrink without asking for memory, so this fails (false, nothing changed)
// only for a position outside the table.
bool RemoveConversion(ConversionData& data, Category category, int position);
void RemoveAllConversions(ConversionData& data, Category category);
void ClearAllTables(ConversionData& data);

// Appends a unit with the levels `newUnitMask` unless one of that name
// exists. TableFull when the unit table holds 1,927 units; the table is
// unchanged on failure.
enum class EnsureResult { Exists, Created, OutOfMemory, TableFull };
EnsureResult EnsureUnit(ConversionData& data, Category category, std::string_view name,
                        LevelMask newUnitMask);

}  // namespace tolvan
