// SPDX-License-Identifier: GPL-3.0-or-later
// The reader of user-level files: each record line sets the levels of a unit
// that a conversion of its category uses.
#include <new>
#include <string>

#include "core/data/spelling.h"
#include "core/transfer/import.h"
#include "core/transfer/import_run.h"
#include "core/transfer/line_parsers.h"
#include "core/transfer/name_index.h"

namespace tolvan {

// Applies a user-level file to ctx.data one line at a time. The run tracks the current section and
// shapes fault messages, the parser and spelling normaliser turn a line into a unit record, and
// the name index decides whether that record is refused, replaces a stored unit or is appended.
// Records are written as they are read, and this function does not undo earlier ones when it
// returns false midway.
bool ImportUserLevels(ImportContext& ctx, std::string_view text) {
  ImportRun run(ctx, ImportKind::UserLevels);
  NameIndex index(ctx.data);
  if (!run.CheckLimits(text)) return false;
  LineReader lines(text);
  while (auto line = lines.Next()) {
    run.SetLineNumber(lines.LineNumber());
    if (line->empty()) continue;
    if ((*line)[0] == '[') {
      if (!run.Section(*line)) return false;
      continue;
    }
    if (!run.NeedCategory(*line)) return false;
    const Category category = run.Current();
    ParsedUnitLevels parsed = ParseUserLevelLine(*line);
    if (parsed.fault) {
      // A faulty line ends the import only when the run says so; otherwise just that line is
      // skipped.
      if (!run.Fault(*line, parsed.fault.reason)) return false;
      continue;
    }
    UnitRecord unit = NormaliseUnitSpelling(parsed.record, ctx.countryCode);
    std::string_view name = NameOf(unit.name);
    if (!index.UsedByConversion(category, name)) {
      MessageRequest box{"The unit " + std::string(name) + " does not exist in " +
                         std::string(CategorySectionName(category)) +
                         "\r\nThe unit cannot be added"};
      box.icon = MsgIcon::None;
      ctx.messages.Show(box);
      continue;
    }
    auto& units = ctx.data[category].units;
    // A stored unit is overwritten whole, so when a file names a unit twice the later line wins.
    // This path comes before the size check, so a full category can still have its levels changed.
    if (auto at = index.Unit(category, name)) {
      units[*at] = unit;
      continue;
    }
    if (units.size() >= static_cast<std::size_t>(MAX_UNITS)) {
      return run.Stop(*line, std::string(CategorySectionName(category)) +
                                 " already holds as many units as it can (1,927)");
    }
    try {
      units.push_back(unit);
      // The index is told only after push_back has succeeded; a later line for the same unit then
      // finds the new record instead of appending a duplicate.
      index.UnitAppended(category);
    } catch (const std::bad_alloc&) {
      ctx.messages.Error("Can't allocate memory for conversions\r\nImport aborted");
      return false;
    }
  }
  return true;
}

}  // namespace tolvan
