// SPDX-License-Identifier: GPL-3.0-or-later
// Checking a typed side and computing the other side's text.
#include "core/window/live_rules.h"

#include <string>

#include "core/engine/time_text.h"
#include "core/numtext/number_format.h"
#include "core/numtext/number_input.h"
#include "core/window/list_entry.h"

namespace tolvan {
namespace {

// Decides what both sides of the converter show after typing or a unit change. CheckEditText
// accepts typed text or falls back to the last valid one, and the caret functions place the caret
// in the reformatted text. ConvertEditText then handles empty input and the clock unit before
// ConvertedText runs the engine. World Time takes its own path throughout, with time parsing and
// no separators.
bool IsWorldTime(Category working) { return working == WORLD_TIME; }

}  // namespace

std::optional<Extended> EngineConverter::Convert(std::string_view fromEntry,
                                                 std::string_view toEntry, Extended value) {
  Extended result = tolvan::Convert(data_, state_, context_, fromEntry, toEntry, value);
  // The flag belongs to the call just made, so it must be read before another conversion; when it
  // is set, the result is discarded.
  if (state_.NoConversionFlag) return std::nullopt;
  return result;
}

CheckedText CheckEditText(std::string_view text, std::string_view lastValid, Category working,
                          Category view, bool commas) {
  CheckedText out;
  // The placeholder is not input: `changed` stays false and the last valid text is kept. Emptying
  // the side, by contrast, forgets that text.
  if (text == NONE_TEXT) {
    out.lastValid = std::string(lastValid);
    return out;
  }
  if (text.empty()) return out;  // lastValid becomes empty
  out.changed = true;
  bool accepted;
  std::string shown;
  if (IsWorldTime(working)) {
    accepted = ValidateTimeText(text);
    shown = std::string(text);
  } else {
    shown = StripThousandsSeparators(text);
    accepted = ValidateNumberText(shown, view);
    if (commas) shown = InsertThousandsSeparators(shown);
  }
  if (!accepted) shown = std::string(lastValid);
  out.text = shown;
  out.lastValid = shown;
  return out;
}

// Estimates one separator for every three characters before the caret: at the end of "1234567"
// this gives 7 + 2 = 9, the end of "1,234,567". The cap keeps the caret inside the text.
int CaretAfterCheck(int selectionEnd, bool commas, int textLength) {
  int p = selectionEnd;
  if (commas) p += p / 3;
  return p < textLength ? p : textLength;
}

// Keeps the caret behind the same character by counting the non-comma characters before it. With
// the caret after the 2 in "1234", two are counted, giving position 3 in "1,234".
int CaretAfterRegroup(std::u16string_view typed, int caret, std::u16string_view shown) {
  int kept = 0;
  for (int i = 0; i < caret && i < int(typed.size()); ++i) {
    if (typed[size_t(i)] != u',') ++kept;
  }
  int p = 0;
  while (kept > 0 && p < int(shown.size())) {
    if (shown[size_t(p)] != u',') --kept;
    ++p;
  }
  return p;
}

std::string DropDayMark(std::string_view text) {
  if (!text.empty() && (text.back() == '+' || text.back() == '-')) text.remove_suffix(1);
  return std::string(text);
}

std::optional<std::string> ConvertedText(std::string_view sourceText, std::string_view sourceEntry,
                                         std::string_view targetEntry, Category view,
                                         const DisplaySettings& display,
                                         EngineConverter& converter) {
  Category working = EntryCategory(view, sourceEntry);
  if (IsWorldTime(working)) {
    auto minutes = converter.Convert(sourceEntry, targetEntry, ParseTimeText(sourceText));
    if (!minutes) return std::nullopt;
    return FormatTimeText(*minutes);
  }
  auto value = converter.Convert(sourceEntry, targetEntry,
                                 ReadNumberText(StripThousandsSeparators(sourceText)));
  if (!value) return std::nullopt;
  const bool currency = working == CURRENCY;
  std::string text = FormatNumber(
      *value, currency ? display.currencyDecimals : display.generalDecimals,
      currency ? display.currencyZeroCut : display.generalZeroCut, display.commas != 0);
  if (display.commas) text = InsertThousandsSeparators(text);
  return text;
}

SideResult ConvertEditText(const ConversionRequest& r, const DisplaySettings& display,
                           EngineConverter& converter) {
  SideResult out;
  // An empty side or a lone minus is an unfinished entry, so the result stays unconverted and the
  // engine is not called.
  if (r.sourceText.empty() || r.sourceText == "-") return out;
  out.converted = true;
  std::string text(r.sourceText);
  if (IsWorldTime(EntryCategory(r.view, r.sourceEntry))) {
    std::string dropped = DropDayMark(text);
    if (dropped != text) out.sourceText = dropped;
    text = dropped;
    // With the clock as left source, the current time replaces whatever was typed, and is also
    // written back to that side. With the clock as target, the time is written there directly and
    // the engine is skipped.
    if (r.sourceIsLeft && IsCurrentTimeEntry(r.sourceEntry)) {
      text = std::string(r.currentTime);
      out.sourceText = text;
    } else if (!r.sourceIsLeft && IsCurrentTimeEntry(r.targetEntry)) {
      out.targetText = std::string(r.currentTime);
      return out;
    }
  }
  auto result = ConvertedText(text, r.sourceEntry, r.targetEntry, r.view, display, converter);
  if (!result) {
    out.noConversion = true;
  } else {
    out.targetText = std::move(*result);
  }
  return out;
}

// With changeSelectedUnit on, the side whose list changed is recomputed from the other one; with
// it off, that side is the source. A clock entry on the left forces the first behaviour: a change
// on the right converts from the clock, and choosing the clock makes the right side the source, so
// ConvertEditText fills in the time.
bool UnitChangeSourceIsLeft(bool leftListChanged, bool changeSelectedUnit,
                            std::string_view leftEntry) {
  const bool clock = leftEntry.find(CURRENT_TIME_UNIT) != std::string_view::npos;
  if (leftListChanged) return !(changeSelectedUnit || clock);
  return changeSelectedUnit || clock;
}

}  // namespace tolvan
