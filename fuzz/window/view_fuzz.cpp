// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary clipboard text through the paste rules of every category, and
// arbitrary key sequences through the calculator. Aborts on any broken
// promise: a pasted text is written only when its check accepts it and it
// fits an edit; the calculator shows a number or one of its error texts.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/numtext/number_format.h"
#include "core/numtext/number_input.h"
#include "core/window/calculator.h"
#include "core/window/clipboard_rules.h"
#include "core/window/live_rules.h"

using namespace tolvan;

namespace {

#define Check(ok) CheckAt(ok, __LINE__)
void CheckAt(bool ok, int line) {
  if (ok) return;
  std::fprintf(stderr, "check at line %d failed\n", line);
  std::abort();
}

void Paste(std::string_view text) {
  for (Category c = 0; c <= ALL_CATEGORIES; ++c) {
    const PasteResult r = PasteText(text, c);
    if (r.kind != PasteResult::Write) {
      Check(r.text.empty());
      continue;
    }
    Check(!r.text.empty());
    if (c == WORLD_TIME) {
      Check(ValidateTimeText(r.text));
    } else {
      Check(ValidateNumberText(r.text, c));
      Check(static_cast<int>(r.text.size()) <= NUMBER_EDIT_LIMIT);
    }
  }
}

void Keys(std::string_view keys) {
  Calculator calc;
  for (char k : keys) {
    const int key = static_cast<unsigned char>(k) % 18;
    if (key < 10) {
      calc.Digit(key);
    } else if (key < 14) {
      calc.Operator(OP_DIVIDE + key - 10);
    } else if (key == 14) {
      calc.Point();
    } else if (key == 15) {
      calc.Sign();
    } else if (key == 16) {
      calc.Equals(static_cast<unsigned char>(k) % 18);
    } else {
      calc.ClearEntry();
    }
    const std::string& shown = calc.Shown();
    const CalculatorState& s = calc.State();
    Check(std::isfinite(s.accumulator));
    if (s.errorShown) {
      Check(shown == DIVIDE_BY_ZERO_TEXT || shown == TOO_LARGE_TEXT);
      continue;
    }
    Check(!shown.empty() && shown.size() <= 35);
    Check(ValidateNumberText(shown, 1));
    Check(s.entryLength >= 0 && s.entryLength <= 18);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Paste(text);
  Keys(text.substr(0, 200));
  return 0;
}
