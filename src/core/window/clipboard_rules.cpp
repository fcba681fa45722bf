// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/window/clipboard_rules.h"

#include "core/numtext/number_format.h"
#include "core/numtext/number_input.h"
#include "core/window/live_rules.h"

namespace tolvan {
namespace {

// Turns a side's text into clipboard or full-number text, and judges clipboard text before it may
// enter a side. Both directions strip thousands separators first, so expansion and the checks work
// on the plain text. Copying puts separators back last if wanted, while pasting returns the
// stripped text and leaves grouping to the caller.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Bytes of the first character of UTF-8 text (1 for a byte that starts no
// sequence, or a sequence cut short).
size_t FirstCharacterBytes(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  size_t n = 1;
  // The lead byte gives the length: 0xC0 to 0xDF two, 0xE0 to 0xEF three, 0xF0 to 0xF7 four. A
  // euro sign (E2 82 AC) therefore counts as three.
  if (lead >= 0xF0 && lead < 0xF8) {
    n = 4;
  } else if (lead >= 0xE0) {
    n = lead < 0xF0 ? 3 : 1;
  } else if (lead >= 0xC0) {
    n = 2;
  }
  if (n > text.size()) return 1;
  for (size_t i = 1; i < n; ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 1;
  }
  return n;
}

bool KeptFirst(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '.'; }

}  // namespace

std::string CopyText(std::string_view sideText, bool commas, bool copyFullNumber) {
  std::string text = StripThousandsSeparators(sideText);
  if (copyFullNumber) text = ExpandFullNumber(text);
  if (commas) text = InsertThousandsSeparators(text);
  return text;
}

std::string FullNumberText(std::string_view sideText, int commasSetting) {
  std::string text = ExpandFullNumber(StripThousandsSeparators(sideText));
  if (commasSetting == 1) text = InsertThousandsSeparators(text);
  return text;
}

PasteResult PasteText(std::string_view clipboardText, Category working) {
  PasteResult out;
  std::string_view text = Trimmed(clipboardText);
  if (text.empty()) return out;
  // Drops one whole character, not one byte, so no stray UTF-8 bytes remain. Only one goes:
  // "US$12" becomes "S$12" and is left to the check.
  if (!KeptFirst(text.front())) text.remove_prefix(FirstCharacterBytes(text));
  const std::string stripped = StripThousandsSeparators(text);
  if (working == WORLD_TIME) {
    out.kind = !stripped.empty() && ValidateTimeText(stripped) ? PasteResult::Write
                                                               : PasteResult::NotATime;
  } else {
    // Measured after the separators are gone, so they do not use up the limit. World Time has no
    // such length test here.
    const bool fits = static_cast<int>(stripped.size()) <= NUMBER_EDIT_LIMIT;
    out.kind = !stripped.empty() && fits && ValidateNumberText(stripped, working)
                   ? PasteResult::Write
                   : PasteResult::NotANumber;
  }
  if (out.kind == PasteResult::Write) out.text = stripped;
  return out;
}

}  // namespace tolvan
