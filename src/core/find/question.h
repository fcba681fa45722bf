// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answering a typed question such as "5 mi to km", "100 °F = °C",
// "12:30 London to Tokyo" or "100 eur jpy": a value, a unit, an optional
// "to", "in", "into", "as", "=", "->" or "→", and a second unit of the same
// category.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/conversion_data.h"
#include "core/find/find_index.h"
#include "core/window/display_settings.h"

namespace tolvan {

// What the question is answered with, besides the tables and their index.
struct AskContext {
  FindSettings find;             // the current view ranks its own units first
  DisplaySettings display;       // decimals, zeros and separators, as the window
  std::string_view currentTime;  // the clock as "hh:mm", for "<Current Time>"
};

struct AskAnswer {
  Category category = 0;
  FoundUnit from;
  FoundUnit to;
  std::string valueText;   // the value as the window's left side shows it ("1,000")
  std::string resultText;  // the right side ("8.04672", "21:30")
  std::string text;        // "5 Mile = 8.04672 Kilometre"
};

enum class AskRefusal {
  None,           // answered
  NoQuestion,     // no value, or fewer than two units
  UnknownUnit,    // a phrase that names no unit
  TwoCategories,  // the two units are in different categories
  Ambiguous,      // a phrase that names more than one unit
  NumberRefused,  // the value is not one the category takes
  NoConversion,   // no chain of conversions links the two units ("None")
};

struct AskResult {
  std::optional<AskAnswer> answer;
  AskRefusal refusal = AskRefusal::None;
  std::string reason;  // the refusal in words, for the user
  // Ambiguous: what the phrase could mean; TwoCategories: what each phrase
  // names. Each with its category.
  std::vector<FoundUnit> candidates;
};

// Answers `question` from `data`, whose FindIndex `index` is (it must have
// been built from these tables).
//
// The value comes first: a number as the window takes it in that category
// (thousands separators "," and the point "."; a minus sign in every
// category but Currency & Commodities), or in World Time a time of day
// ("12:30"). A unit sign may stand before it ("€100 to usd"). With
// "<Current Time>" as the first unit the value is the clock's, as in the
// window, and may be left out ("now in Tokyo").
//
// Unit phrases may hold spaces ("US dollar"): every split of the words into
// two phrases is tried. A phrase names the units of its best matches
// (FindIndex::BestMatches); the two must share a category, the current view
// first; other categories before Currency & Commodities, whose commodity
// units repeat units of Weight, Area & Volume and Science & Technology.
// Within that category an exact match in letter case decides between
// matches that differ only in case ("MB" against "Mb"). A phrase that only
// matches inside names is never taken alone: its matches are offered as
// candidates.
//
// The answer is converted by the engine and formatted as the window shows
// it (ConvertedText); it leaves the engine state of the window alone.
AskResult Ask(std::string_view question, const ConversionData& data, const FindIndex& index,
              const AskContext& context);

}  // namespace tolvan
