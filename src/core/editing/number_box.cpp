// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/editing/number_box.h"

#include <algorithm>

#include "core/numtext/number_input.h"

namespace tolvan {

// Limits what the editing boxes accept: names by their length in bytes, numbers by validation with
// a fallback. Check remembers a text only when it passes, so a refusal can restore the previous
// one and move the caret to suit it.
bool FitsUnitName(std::string_view text) { return text.size() <= UNIT_NAME_LIMIT; }

int CaretAfterRefusal(int selectionEnd, int refusedLength, int goodLength) {
  // Typing "x" after "12" gives 3 - (3 - 2) = 2, the end of the restored text. Replacing all of
  // "1234" with "x" gives 1 - (1 - 4) = 4.
  return std::clamp(selectionEnd - (refusedLength - goodLength), 0, goodLength);
}

NumberBoxFilter::Verdict NumberBoxFilter::Check(std::string_view text, Category category,
                                                int selectionEnd) {
  if (ValidateNumberText(text, category)) {
    lastGood_ = std::string(text);
    return {true, lastGood_, selectionEnd};
  }
  return {false, lastGood_,
          CaretAfterRefusal(selectionEnd, int(text.size()), int(lastGood_.size()))};
}

}  // namespace tolvan
