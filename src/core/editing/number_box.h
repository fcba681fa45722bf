// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the editing dialogs' boxes let the user type: the rate and offset
// boxes take only number texts (the last good text comes back at once
// otherwise); the name boxes take what fits a unit name.
#include <string>
#include <string_view>

#include "core/data/categories.h"

namespace tolvan {

// Unit names hold at most 30 bytes.
inline constexpr int UNIT_NAME_LIMIT = 30;
bool FitsUnitName(std::string_view text);

// One rate or offset box's filter; each box has its own.
class NumberBoxFilter {
 public:
  struct Verdict {
    bool accepted = true;
    std::string text;  // what the box is to show
    int caret = 0;     // where the caret goes when refused
  };

  // The box is about to show `text` after the user's typing, with the end
  // of its selection at `selectionEnd`. A valid number text for `category`
  // (or the empty text) is accepted and becomes the last good text. Any
  // other is refused: the box gets the last good text back, with the caret
  // where the end of the selection was before the keystroke.
  Verdict Check(std::string_view text, Category category, int selectionEnd);
  // A text the dialog itself puts into the box: taken as the last good one.
  void Reset(std::string text) { lastGood_ = std::move(text); }
  const std::string& LastGood() const { return lastGood_; }

 private:
  std::string lastGood_;
};

// The caret after a refusal: the change moved the selection end by the
// difference in length, which is taken back (within the restored text).
int CaretAfterRefusal(int selectionEnd, int refusedLength, int goodLength);

}  // namespace tolvan
