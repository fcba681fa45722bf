// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of live conversion between the two value edits: how a typed
// text is checked, what the other side shows, and which side a unit change
// keeps.
#include <optional>
#include <string>
#include <string_view>

#include "core/data/categories.h"
#include "core/data/conversion_data.h"
#include "core/data/extended.h"
#include "core/engine/engine.h"
#include "core/window/display_settings.h"

namespace tolvan {

inline constexpr std::string_view NONE_TEXT = "None";
inline constexpr int NUMBER_EDIT_LIMIT = 18;  // typed characters of a value edit
inline constexpr int TIME_EDIT_LIMIT = 5;     // the same in World Time

// Converts a value between two list entries of the current view and level
// with the engine's Convert. Each call clears and then sets the engine's
// NoConversionFlag, reports new pairs to its recent listener and stops the
// clock timer on failure, as the engine does.
class EngineConverter {
 public:
  EngineConverter(const ConversionData& data, EngineState& state, ConvertContext context)
      : data_(data), state_(state), context_(context) {}
  // The value in `toEntry`, or nullopt when no chain links the units.
  std::optional<Extended> Convert(std::string_view fromEntry, std::string_view toEntry,
                                  Extended value);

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
// Where the caret goes after the program rewrote a side's text: the old
// selection end, moved on by a third of itself when separators are on, at
// most the text's length.
int CaretAfterCheck(int selectionEnd, bool commas, int textLength);
// Where the caret goes after a keystroke's text `typed` (caret at `caret`)
// was regrouped or put back as `shown`: after as many characters other than
// separators as stood before it in `typed`, so that separators coming and
// going never move it off the digit just typed. At most the length of
// `shown`. Positions count UTF-16 units, as the edit does.
int CaretAfterRegroup(std::u16string_view typed, int caret, std::u16string_view shown);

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
                           EngineConverter& converter);

// The formatted result of converting `sourceText` (after any World Time
// rewrite) from the source entry to the target entry; nullopt when no chain.
// Used by the edit change and by the conversion after a unit change.
std::optional<std::string> ConvertedText(std::string_view sourceText, std::string_view sourceEntry,
                                         std::string_view targetEntry, Category view,
                                         const DisplaySettings& display,
                                         EngineConverter& converter);

// The source text of a World Time side with a trailing "+" or "-" removed.
std::string DropDayMark(std::string_view text);

// The side whose value a unit change keeps (true: the left side).
bool UnitChangeSourceIsLeft(bool leftListChanged, bool changeSelectedUnit,
                            std::string_view leftEntry);

}  // namespace tolvan
