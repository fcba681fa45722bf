// SPDX-License-Identifier: GPL-3.0-or-later
// Each keystroke in a value edit is checked (and regrouped with separators)
// before it shows, then converted into the other side.
#include "qt/window/live_conversion.h"

#include "core/engine/engine.h"
#include "core/numtext/number_format.h"
#include "core/window/commands.h"
#include "core/window/list_entry.h"
#include "qt/platform/program_text.h"
#include "qt/window/world_clock.h"

namespace tolvan {
namespace {

// Keeps the two value edits in step, with `updatingSides_` as the guard against endless echoes.
// EditUpdate puts checked text in place of what was typed, EditChange converts it and writes the
// other side, and UnitChangeConversion converts again after a unit change, also setting the typing
// limits, the clock and the enabled controls. Writes made under the flag cause notifications that
// return at once; WriteTyped leaves the flag alone so that they run. `lastValid_` holds the text
// each side falls back to.
std::u16string_view Utf16(const QString& s) {
  return {reinterpret_cast<const char16_t*>(s.utf16()), size_t(s.size())};
}

// The caret counts as the end of an empty selection. Two characters selected from position 1 give
// 3, wherever the caret is.
int SelectionEnd(const QLineEdit& edit) {
  if (edit.hasSelectedText()) return edit.selectionStart() + int(edit.selectedText().size());
  return edit.cursorPosition();
}

// Releases updatingSides when the scope ends.
class Updating {
 public:
  explicit Updating(bool& flag) : flag_(flag) { flag_ = true; }
  // Sets false whatever the flag was before, so these scopes must not be nested. WriteQuiet, which
  // is called inside one, saves and restores the earlier value instead.
  ~Updating() { flag_ = false; }

 private:
  bool& flag_;
};

}  // namespace

LiveConversion::LiveConversion(MainWindowState& state, MainControls& controls,
                               MainWindowServices& services, WorldClock& clock)
    : state_(state), controls_(controls), services_(services), clock_(clock) {}

std::string LiveConversion::Text(Side side) const {
  return ToStdString(controls_.Value(side)->text());
}

std::string LiveConversion::Entry(Side side) const { return controls_.Units(side)->CurrentBytes(); }

void LiveConversion::WriteTyped(Side side, const std::string& text) {
  controls_.Value(side)->WriteText(ToQString(text));
}

void LiveConversion::WriteQuiet(Side side, const std::string& text) {
  const bool was = updatingSides_;
  updatingSides_ = true;
  NotifyEdit* edit = controls_.Value(side);
  QString q = ToQString(text);
  if (edit->text() != q) edit->setText(q);
  // A side the user is not typing in shows the start of its text: a long
  // result scrolled to its end would hide its leading digits.
  if (!edit->hasFocus()) edit->setCursorPosition(0);
  // The text for no conversion is not recorded here, which leaves the last real value to fall back
  // on.
  if (text != NONE_TEXT) LastValid(side) = text;
  updatingSides_ = was;
}

void LiveConversion::EnableSides(bool enabled) {
  controls_.leftValue->setEnabled(enabled);
  controls_.rightValue->setEnabled(enabled);
  controls_.enableCommand(cmd::SHOW_FULL_LEFT, enabled);
  controls_.enableCommand(cmd::SHOW_FULL_RIGHT, enabled);
}

void LiveConversion::EditUpdate(Side side) {
  if (updatingSides_) return;
  NotifyEdit* edit = controls_.Value(side);
  const std::string text = Text(side);
  const Category working = EntryCategory(state_.currentCategory, Entry(side));
  CheckedText checked = CheckEditText(text, LastValid(side), working, state_.currentCategory,
                                      state_.display.commas != 0);
  // Recorded before the early return, so that accepted text which needs no rewriting also becomes
  // the text to fall back on.
  LastValid(side) = checked.lastValid;
  if (!checked.changed) return;
  Updating on(updatingSides_);
  const QString typed = edit->text();
  const int end = SelectionEnd(*edit);
  QString shown = ToQString(checked.text);
  if (typed != shown) edit->setText(shown);
  // The views point into `typed` and `shown`, which must therefore stay alive as named strings
  // during this call. `end` was taken before setText, which moves the caret.
  edit->setCursorPosition(CaretAfterRegroup(Utf16(typed), end, Utf16(shown)));
}

EngineConverter& LiveConversion::Converter() {
  // Made anew at each call, so that it gets the current category and level. This destroys the
  // previous converter: a reference from an earlier call must not be kept.
  converter_.emplace(
      services_.data, services_.engine,
      ConvertContext{state_.currentCategory, state_.currentLevel, &services_.timers, MAIN_WINDOW});
  return *converter_;
}

void LiveConversion::EditChange(Side side) {
  if (updatingSides_) return;
  const std::string text = Text(side);
  const std::string source = Entry(side);
  const std::string target = Entry(Other(side));
  const std::string now = clock_.CurrentTime();
  ConversionRequest request{text, source, target, side == Side::Left, state_.currentCategory, now};
  SideResult r = ConvertEditText(request, state_.display, Converter());
  if (!r.converted) return;
  if (r.sourceText) WriteQuiet(side, *r.sourceText);
  // This overwrites any source text written just above. With neither this nor a target text, the
  // other side keeps what it shows.
  if (r.noConversion) {
    WriteQuiet(Side::Left, std::string(NONE_TEXT));
    WriteQuiet(Side::Right, std::string(NONE_TEXT));
  } else if (r.targetText) {
    WriteQuiet(Other(side), *r.targetText);
  }
}

void LiveConversion::UnitChangeConversion(Side source, bool leftListChanged) {
  const Side target = Other(source);
  std::string text = Text(source);
  const std::string sourceEntry = Entry(source);
  const std::string targetEntry = Entry(target);
  // A clock stopped here can start again below, when the right list changed and the source is a
  // Current Time entry.
  if (!IsCurrentTimeEntry(targetEntry)) clock_.Stop();

  const bool worldTime = EntryCategory(state_.currentCategory, sourceEntry) == WORLD_TIME;
  const int limit = worldTime ? TIME_EDIT_LIMIT : NUMBER_EDIT_LIMIT;
  controls_.leftValue->SetTypingLimit(limit);
  controls_.rightValue->SetTypingLimit(limit);

  std::optional<std::string> result;
  bool none = false;
  if (worldTime) {
    std::string dropped = DropDayMark(text);
    if (dropped != text) WriteQuiet(source, dropped);
    text = dropped;
    if (leftListChanged && IsCurrentTimeEntry(targetEntry)) {
      clock_.Start();
      result = clock_.CurrentTime();
      WriteTyped(Side::Left, *result);  // converts the right side from it
      // WriteTyped has already converted through EditChange, so the outcome is read from the
      // engine's flag; `result` holds only the time written.
      none = services_.engine.NoConversionFlag;
    } else {
      if (!leftListChanged && IsCurrentTimeEntry(sourceEntry)) clock_.Start();
      result = ConvertedText(text, sourceEntry, targetEntry, state_.currentCategory, state_.display,
                             Converter());
      none = !result;
    }
  } else {
    result = ConvertedText(text, sourceEntry, targetEntry, state_.currentCategory, state_.display,
                           Converter());
    none = !result;
  }

  // Begins only here, because the WriteTyped above needs the notifications to run.
  Updating on(updatingSides_);
  if (none) {
    EnableSides(false);
    WriteQuiet(target, std::string(NONE_TEXT));
    return;
  }
  EnableSides(true);
  const Side changed = leftListChanged ? Side::Left : Side::Right;
  // The text is left from a pair without a conversion. It holds no number to keep, so both sides
  // begin again at 0.
  if (Text(changed) == NONE_TEXT) {
    WriteQuiet(Side::Left, "0");
    WriteQuiet(Side::Right, "0");
    return;
  }
  // `result` has a value here: the branches above either fill it or set `none`, which has returned
  // already.
  WriteQuiet(target, *result);
  // A result that shows as zero resets the source as well (times of day are
  // left alone: 0:30 is not zero).
  if (!worldTime && ReadNumberText(StripThousandsSeparators(*result)) == 0) {
    WriteQuiet(source, "0");
  }
}

}  // namespace tolvan
