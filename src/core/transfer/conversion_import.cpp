// SPDX-License-Identifier: GPL-3.0-or-later
// The reader of conversion files: each record line updates the stored
// conversion of its pair or, once agreed, adds a new conversion and its units.
#include <new>
#include <string>

#include "core/data/spelling.h"
#include "core/data/table_ops.h"
#include "core/platform/text_encoding.h"
#include "core/settings/profile_store.h"
#include "core/settings/setting_keys.h"
#include "core/settings/user_levels.h"
#include "core/transfer/import.h"
#include "core/transfer/import_run.h"
#include "core/transfer/line_parsers.h"
#include "core/transfer/name_index.h"

namespace tolvan {
namespace {

// Run walks the text line by line: section lines go to ImportRun, which holds the current
// category, and other non-empty lines go to Record, which parses, normalises and looks the pair up
// in the name index. A known pair is overwritten in place; an unknown one may need the user's
// consent before Add appends it and tells the index. Tables change as lines are read, so a stop
// keeps what earlier lines did.
constexpr Category MISCELLANEOUS = 8;

// Next also covers a line that was skipped; Stop ends the run and makes Run return false.
enum class Step { Next, Stop };

class ConversionReader {
 public:
  explicit ConversionReader(ImportContext& context)
      : run_(context, ImportKind::Conversions), index_(context.data) {}

  bool Run(std::string_view text) {
    if (!run_.CheckLimits(text)) return false;
    ImportContext& ctx = run_.Context();
    // Read once per run: a run is one modal operation.
    autoNew_ = ctx.settings.ReadInt(SECTION_IMPORT_EXPORT, KEY_AUTO_NEW_CONVERSIONS, 0) != 0;
    newMask_ = NewUnitMask(ctx.settings);

    LineReader lines(text);
    while (auto line = lines.Next()) {
      run_.SetLineNumber(lines.LineNumber());
      if (line->empty()) continue;
      if ((*line)[0] == '[') {
        if (!run_.Section(*line)) return false;
        continue;
      }
      if (Record(*line) == Step::Stop) return false;
    }
    return true;
  }

 private:
  Step Record(std::string_view line) {
    if (!run_.NeedCategory(line)) return Step::Stop;
    ImportContext& ctx = run_.Context();
    const Category category = run_.Current();
    ParsedConversion parsed = ParseConversionLine(line, category);
    // Fault decides whether a bad line is merely skipped or ends the import.
    if (parsed.fault) return run_.Fault(line, parsed.fault.reason) ? Step::Next : Step::Stop;

    // Normalised before the lookup, so that the search and the stored record use the same
    // spelling.
    ConversionRecord record = NormaliseConversionSpelling(parsed.record, ctx.countryCode);
    CategoryTables& tables = ctx.data[category];
    if (auto at = index_.Conversion(category, NameOf(record.from), NameOf(record.to))) {
      ConversionRecord& stored = tables.conversions[*at];
      // Copied before the assignment below overwrites it. In Miscellaneous an update changes the
      // rate but not the offset: stored offset 5 and a line with 7 leave 5. A newly added
      // conversion does take the line's offset.
      Extended keptOffset = stored.offset;
      stored = record;
      if (category == MISCELLANEOUS) stored.offset = keptOffset;
      return Step::Next;
    }

    if (!autoNew_ && !yesToAll_) {
      std::string question = std::string(NameOf(record.from)) + " - " +
                             std::string(NameOf(record.to)) + " does not exist in " +
                             std::string(CategoryName(category)) + "\nDo you want to create it?";
      if (ctx.cursor) ctx.cursor->ShowArrow();
      NewConversionAnswer answer = ctx.questions.AskNewConversion(question);
      if (ctx.cursor) ctx.cursor->ShowWait();
      switch (answer) {
        case NewConversionAnswer::Yes:
          break;
        case NewConversionAnswer::YesToAll:
          yesToAll_ = true;
          break;
        // Skips this record only; the next unknown pair is asked about again.
        case NewConversionAnswer::No:
          return Step::Next;
        case NewConversionAnswer::Cancel:
        default:
          return Step::Stop;
      }
    }
    return Add(line, category, record);
  }

  Step Add(std::string_view line, Category category, const ConversionRecord& record) {
    ImportContext& ctx = run_.Context();
    CategoryTables& tables = ctx.data[category];
    const std::string plain(CategorySectionName(category));
    // Both limits are tested before anything is appended, so a refused record leaves the tables
    // unchanged.
    if (tables.conversions.size() >= static_cast<std::size_t>(MAX_CONVERSIONS)) {
      run_.Stop(line, plain + " already holds as many conversions as it can (799)");
      return Step::Stop;
    }
    const bool newFrom = !index_.Unit(category, NameOf(record.from));
    // A pair with the same name on both sides needs one unit, which newFrom already accounts for.
    const bool newTo = !SameShownText(NameOf(record.to), NameOf(record.from)) &&
                       !index_.Unit(category, NameOf(record.to));
    // Each flag adds 0 or 1: at 1,926 units one new name still fits, two do not.
    if (tables.units.size() + newFrom + newTo > static_cast<std::size_t>(MAX_UNITS)) {
      run_.Stop(line, plain + " already holds as many units as it can (1,927)");
      return Step::Stop;
    }
    auto addUnit = [&](const char* name) {
      UnitRecord unit;
      SetName(unit.name, name);
      unit.levels = newMask_;
      tables.units.push_back(unit);
      index_.UnitAppended(category);
    };
    try {
      // Room for the conversion is obtained before the units are added, so a failure here leaves
      // no units behind without their conversion.
      tables.conversions.reserve(tables.conversions.size() + 1);
      if (newFrom) addUnit(record.from);
      if (newTo) addUnit(record.to);
      tables.conversions.push_back(record);
      index_.ConversionAppended(category);
    } catch (const std::bad_alloc&) {
      ctx.messages.Error("Can't allocate memory for conversions\r\nImport aborted");
      return Step::Stop;
    }
    return Step::Next;
  }

  ImportRun run_;
  NameIndex index_;
  bool autoNew_ = false;
  bool yesToAll_ = false;
  LevelMask newMask_ = ALL_LEVELS;
};

}  // namespace

// A fresh reader for each call, so a "yes to all" answer ends with its import.
bool ImportConversions(ImportContext& context, std::string_view text) {
  return ConversionReader(context).Run(text);
}

}  // namespace tolvan
