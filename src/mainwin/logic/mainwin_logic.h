#pragma once
// Qt-free rules of the main window: which entries the two unit lists hold,
// which pair is selected and remembered per view, how a typed text is checked
// and what the other side shows, and when the clock writes the time.
// The window classes call these; tolvan-tool uses them for `list` and
// `convert`.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/categories.h"
#include "data/conversion_data.h"
#include "data/extended.h"
#include "engine/engine.h"
#include "engine/time_text.h"

namespace tolvan {

class ProfileStore;

inline constexpr std::string_view NONE_TEXT = "None";
inline constexpr int NUMBER_EDIT_LIMIT = 18;  // typed characters of a value edit
inline constexpr int TIME_EDIT_LIMIT = 5;     // the same in World Time

// ---------------------------------------------------------------- unit lists

// Both lists of the window, each sorted without regard to case (ASCII letters
// compared in lower case, equal texts in table order).
struct UnitListEntries {
  std::vector<std::string> left;
  std::vector<std::string> right;  // left without "<Current Time>"
};

// The entries for `view` (0..8, or ALL_CATEGORIES) at `level` (0..3): every
// unit named by a conversion of the view's table(s), once per table, whose
// LevelMask (15 when it has no UnitRecord) holds the level's bit. In the All
// Categories view each entry is "<name> <tag>", e.g. "Metre (Dis)".
// "<Current Time>" of World Time is left out of the right list.
UnitListEntries FillUnitLists(const ConversionData& data, Category view, int level);

// Index of the first entry that begins with `prefix`, ignoring case; -1 when
// none does or `prefix` is empty.
int FindEntryPrefix(const std::vector<std::string>& entries, std::string_view prefix);

struct PairSelection {
  int left = -1;  // index into UnitListEntries::left, -1 when that list is empty
  int right = -1;
};
// The pair a fill selects: the preferred texts when both are non-empty, else
// the remembered ones when both are non-empty (each by FindEntryPrefix);
// when either list then has no selection, the first entry of both lists.
PairSelection SelectPair(const UnitListEntries& lists, std::string_view preferredFrom,
                         std::string_view preferredTo, std::string_view rememberedFrom,
                         std::string_view rememberedTo);

// The category an entry belongs to: in the All Categories view the category
// whose tag ends the entry (-1 when none does), otherwise `view` itself.
Category EntryCategory(Category view, std::string_view entry);
// The unit name of an entry: in the All Categories view without its
// six-character " (Tag)" suffix, otherwise the entry itself.
std::string_view EntryUnitName(Category view, std::string_view entry);
// True when the entry is the clock unit: it begins with "<Current Time>".
bool IsCurrentTimeEntry(std::string_view entry);
// True for the entries that only the left list holds: World Time's
// "<Current Time>" (in the All Categories view any World Time entry that
// begins with it). The clock can be converted from, never to.
bool IsClockOnlyEntry(Category view, std::string_view entry);

// ------------------------------------------------------- per-view memory

// What a view remembers in its settings section ("From", "To", "UserLevel").
struct ViewMemory {
  std::string from;   // full left entry (with its tag in All Categories)
  std::string to;     // full right entry
  int userLevel = 0;  // the level index 0..3
};
// Reads the view's section: texts cut to 29 characters; a stored level
// outside 1..4 gives 0 (Level 1); a missing level gives `currentLevel`.
ViewMemory ReadViewMemory(const ProfileStore& settings, Category view, int currentLevel);
void WriteViewMemory(ProfileStore& settings, Category view, const ViewMemory& memory);

// What saving the selection writes for `view`: the two full entries and the
// level, or nullopt when nothing is to be saved (a list without selection,
// entries of different categories in All Categories, or no chain).
std::optional<ViewMemory> SelectionToSave(const ConversionData& data, Category view, int level,
                                          std::string_view leftEntry, std::string_view rightEntry);

// -------------------------------------------------------- live conversion

// The six display settings the window holds (section "Tolvan").
struct DisplaySettings {
  int currencyDecimals = 2;  // 0..17
  int currencyZeroCut = 0;
  int generalDecimals = 10;  // 0..17
  int generalZeroCut = 1;
  int commas = 1;
  int changeSelectedUnit = 1;
};
// Reads them with their defaults; the decimal counts are limited to 0..17.
DisplaySettings ReadDisplaySettings(const ProfileStore& settings);

// Converts a value between two list entries of the current view.
class UnitConverter {
 public:
  virtual ~UnitConverter() = default;
  // The value in `toEntry`, or nullopt when no chain links the units (the
  // engine then also stops the clock).
  virtual std::optional<Extended> Convert(std::string_view fromEntry, std::string_view toEntry,
                                          Extended value) = 0;
};

// The engine's Convert for the current view and level. Each call clears and
// then sets the engine's NoConversionFlag, reports new pairs to its recent
// listener and stops the clock timer on failure, as the engine does.
class EngineConverter : public UnitConverter {
 public:
  EngineConverter(const ConversionData& data, EngineState& state, ConvertContext context)
      : data_(data), state_(state), context_(context) {}
  void SetContext(ConvertContext context) { context_ = context; }
  std::optional<Extended> Convert(std::string_view fromEntry, std::string_view toEntry,
                                  Extended value) override;

 private:
  const ConversionData& data_;
  EngineState& state_;
  ConvertContext context_;
};

// Result of checking a side's text after a keystroke.
struct CheckedText {
  bool changed = false;   // false: "None" or empty, leave the edit alone
  std::string text;       // the text the edit shows now
  std::string lastValid;  // the side's new last accepted text
};
// `working` is the category of the side's unit; `view` the current view,
// which decides whether a minus sign is allowed. A refused text gives
// `lastValid` back; an accepted number is shown with separators when
// `commas` is on. Empty text: lastValid becomes empty, nothing else.
CheckedText CheckEditText(std::string_view text, std::string_view lastValid, Category working,
                          Category view, bool commas);
// Caret after the check rewrote the text: the old selection end, moved on by
// a third of itself when separators are on, at most the text's length.
int CaretAfterCheck(int selectionEnd, bool commas, int textLength);

// What converting one side's text gives.
struct SideResult {
  bool converted = false;                 // false: nothing to do (empty or "-")
  bool noConversion = false;              // no chain: "None" on both sides
  std::optional<std::string> sourceText;  // a rewrite of the source side itself
  std::optional<std::string> targetText;  // the text for the other side
};

struct ConversionRequest {
  std::string_view sourceText;
  std::string_view sourceEntry;  // the unit entries of the two sides
  std::string_view targetEntry;
  bool sourceIsLeft = true;
  Category view = 0;
  std::string_view currentTime;  // the clock text, "hh:mm"
};

// An edit change on the source side. Numbers: the text without separators
// is read, converted and formatted with the decimals of the source unit's
// category (separators again when `commas`). World Time: a final "+" or "-"
// is dropped (sourceText); a left clock unit replaces the text by the
// current time (sourceText); a right side typed while the left side is the
// clock only puts the current time on the left (targetText, nothing
// converted); otherwise hours:minutes are converted as minutes.
SideResult ConvertEditText(const ConversionRequest& request, const DisplaySettings& display,
                           UnitConverter& converter);

// The formatted result of converting `sourceText` (after any World Time
// rewrite) from the source entry to the target entry; nullopt when no chain.
// Used by the edit change and by the conversion after a unit change.
std::optional<std::string> ConvertedText(std::string_view sourceText, std::string_view sourceEntry,
                                         std::string_view targetEntry, Category view,
                                         const DisplaySettings& display, UnitConverter& converter);

// The source text of a World Time side with a trailing "+" or "-" removed.
std::string DropDayMark(std::string_view text);

// The side whose value a unit change keeps (true: the left side).
bool UnitChangeSourceIsLeft(bool leftListChanged, bool changeSelectedUnit,
                            std::string_view leftEntry);

// ----------------------------------------------------------- window layout

// What a click in the title strip hits: a category picture (index 0..9), a
// level picture (0..3), or nothing. The band lies strictly between stripTop
// and stripTop + 22; the edges of each band belong to neither.
struct StripHit {
  enum Kind { Nothing, Category, Level } kind = Nothing;
  int index = 0;
};
StripHit HitTitleStrip(int x, int y, int stripTop);

// The window's fixed outer width (frame included) for a layout scale.
inline int TrackingWidth(bool calculatorShown, int layoutScale) {
  return (calculatorShown ? 529 : 379) * layoutScale / 100 + 5;
}
inline int MinimumTrackingHeight(int layoutScale) { return 273 * layoutScale / 100; }

// ------------------------------------------------------------------ clock

// True when a clock tick writes the current time into the left side: the
// view is World Time or All Categories and the left entry is the clock unit.
bool ClockTickApplies(Category view, std::string_view leftEntry);

}  // namespace tolvan
