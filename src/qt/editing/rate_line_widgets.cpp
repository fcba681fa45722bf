// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/editing/rate_line_widgets.h"

#include <QFontMetrics>
#include <QKeyEvent>

#include "qt/platform/program_text.h"
#include "qt/platform/window_support.h"

namespace tolvan {
namespace {

// With a selection the cursor may stand at either end of it, so the end is worked out from the
// start: 3 characters selected from position 2 give 5. Without one it is the cursor's place.
int SelectionEnd(const QLineEdit& edit) {
  if (edit.hasSelectedText()) return edit.selectionStart() + int(edit.selectedText().size());
  return edit.cursorPosition();
}

}  // namespace

// Index 0 means the rate and 1 the offset in boxes_, spins_ and filters_ alike, and each
// connection captures that index. The controls are children of the dialog, not of this object, and
// this object is the dialog's child too, so all go with it. Everything starts hidden until Lay
// places it.
RateLineWidgets::RateLineWidgets(QWidget& dialog, TimerService& timers, SpinHold hold,
                                 const QFont& font, bool commas)
    : QObject(&dialog), hold_(hold), commas_(commas), repeat_(timers, EDITING_DIALOG) {
  one_ = Text(dialog, "1", Qt::AlignHCenter, font);
  first_ = Text(dialog, {}, Qt::AlignLeft, font);
  equals_ = Text(dialog, "=", Qt::AlignHCenter, font);
  second_ = Text(dialog, {}, Qt::AlignLeft, font);
  plus_ = Text(dialog, "+", Qt::AlignHCenter, font);
  minutes_ = Text(dialog, "Minutes", Qt::AlignHCenter, font);
  const char* names[2] = {"Rate", "Offset"};
  for (int i = 0; i < 2; ++i) {
    NotifyEdit* box = new NotifyEdit(&dialog);
    box->setFont(font);
    box->SetTypingLimit(NUMBER_BOX_LIMIT);
    box->setAccessibleName(names[i]);
    // The filter lets eventFilter see the arrow keys before the box does.
    box->installEventFilter(this);
    box->hide();
    connect(box, &NotifyEdit::editUpdate, this, [this, i] { CheckTyping(i); });
    boxes_[i] = box;
    SpinPicture* spin = new SpinPicture(names[i], &dialog);
    spin->hide();
    connect(spin, &SpinPicture::pressedAt, this, [this, i](QPoint at) { Press(i, at); });
    connect(spin, &SpinPicture::movedTo, this, &RateLineWidgets::Move);
    connect(spin, &SpinPicture::released, this, &RateLineWidgets::Release);
    // A step asked for by assistive technology goes straight to Step with multiplier 1 and never
    // starts the repeat.
    connect(spin, &SpinPicture::stepAsked, this,
            [this, i](bool up) { Step(i, up ? StepDirection::Up : StepDirection::Down, 1); });
    spins_[i] = spin;
  }
}

QLabel* RateLineWidgets::Text(QWidget& dialog, const QString& text, Qt::Alignment align,
                              const QFont& font) {
  QLabel* label = new QLabel(text, &dialog);
  label->setFont(font);
  label->setAlignment(align | Qt::AlignTop);
  label->setTextFormat(Qt::PlainText);
  label->hide();
  return label;
}

// Lay can be called again for each new category or pair of names. It measures the texts, lets
// LayOutRateLine compute the places, and shows only the parts RateLinePartsFor gives the category.
// The box texts are left alone; the caller sets them with SetTexts.
void RateLineWidgets::Lay(Category category, const std::string& firstName,
                          const std::string& secondName, int clientWidth, int layoutScale, int y) {
  category_ = category;
  first_->setText(ToQString(firstName));
  second_->setText(ToQString(secondName));
  // The names are measured in the font they are drawn in, so that the
  // places made for them hold them.
  const QFontMetrics fm(first_->font());
  // The fixed texts get room for their glyphs and a little air.
  FixedTextWidths fixed;
  // The three short texts share one width, that of the widest plus 4 pixels, and never less than
  // the default in FixedTextWidths. A widest advance of 9 asks for 13.
  for (QLabel* text : {one_, equals_, plus_}) {
    fixed.glyph = std::max(fixed.glyph, fm.horizontalAdvance(text->text()) + 4);
  }
  fixed.minutes = std::max(fixed.minutes, fm.horizontalAdvance(minutes_->text()) + 2);
  const RateLineLayout l =
      LayOutRateLine(category, fm.horizontalAdvance(first_->text()),
                     fm.horizontalAdvance(second_->text()), clientWidth, layoutScale, y, fixed);
  const RateLineParts parts = RateLinePartsFor(category);
  one_->setGeometry(ToQRect(l.one));
  first_->setGeometry(ToQRect(l.firstName));
  equals_->setGeometry(ToQRect(l.equals));
  second_->setGeometry(ToQRect(l.secondName));
  plus_->setGeometry(ToQRect(l.plus));
  minutes_->setGeometry(ToQRect(l.minutes));
  boxes_[0]->setGeometry(ToQRect(l.rate));
  boxes_[1]->setGeometry(ToQRect(l.offset));
  spins_[0]->move(l.rateSpin.x, l.rateSpin.y);
  spins_[1]->move(l.offsetSpin.x, l.offsetSpin.y);
  one_->setVisible(parts.one);
  first_->show();
  equals_->show();
  second_->show();
  plus_->setVisible(parts.plus);
  minutes_->setVisible(parts.minutes);
  boxes_[0]->setVisible(parts.rate);
  spins_[0]->setVisible(parts.rate);
  boxes_[1]->setVisible(parts.offset);
  spins_[1]->setVisible(parts.offset);
  // A spin held during a new layout is let go, or its repeat would go on stepping a box that now
  // belongs to another conversion or is hidden.
  for (SpinPicture* spin : spins_) spin->SetPressed(SpinHalf::None);
  repeat_.Release();
}

void RateLineWidgets::Hide() {
  // The repeat ends before the boxes vanish, so that no later tick steps a box the user cannot
  // see.
  repeat_.Release();
  for (QWidget* w : std::initializer_list<QWidget*>{one_, first_, equals_, second_, plus_, minutes_,
                                                    boxes_[0], boxes_[1], spins_[0], spins_[1]}) {
    w->hide();
  }
}

void RateLineWidgets::SetTexts(const NumberTexts& texts) {
  WriteBox(0, texts.rate);
  WriteBox(1, texts.offset);
}

// Both texts are returned whether or not their boxes are shown; a hidden box gives what was last
// written to it.
NumberTexts RateLineWidgets::Texts() const {
  return {ToStdString(boxes_[0]->text()), ToStdString(boxes_[1]->text())};
}

NotifyEdit* RateLineWidgets::FocusBox() const {
  return category_ == WORLD_TIME ? boxes_[1] : boxes_[0];
}

// The filter is reset to the same text, so that a refused edit goes back to this one and not to an
// older one. The suppression around setText keeps the program's own write from being checked as
// typing.
void RateLineWidgets::WriteBox(int box, const std::string& text) {
  NotifyEdit* edit = boxes_[box];
  filters_[box].Reset(text);
  edit->SetSuppressed(true);
  edit->setText(ToQString(text));
  edit->SetSuppressed(false);
}

// The edit is already in the box when this runs, so refusing it means writing the filter's text
// and caret back. An accepted edit leaves the box untouched, which keeps its cursor and selection.
void RateLineWidgets::CheckTyping(int box) {
  NotifyEdit* edit = boxes_[box];
  const NumberBoxFilter::Verdict v =
      filters_[box].Check(ToStdString(edit->text()), category_, SelectionEnd(*edit));
  if (v.accepted) return;
  edit->SetSuppressed(true);
  edit->setText(ToQString(v.text));
  edit->setCursorPosition(v.caret);
  edit->SetSuppressed(false);
}

void RateLineWidgets::Step(int box, StepDirection direction, int multiplier) {
  // The stepped text passes the box's check like typing: money never goes
  // below zero.
  auto next = StepNumberText(ToStdString(boxes_[box]->text()), multiplier, direction, commas_);
  // A text that cannot be stepped, or a result the category refuses, leaves the box as it was.
  // Writing through WriteBox moves the filter's good text along with the step.
  if (next && ValidateNumberText(*next, category_)) WriteBox(box, *next);
}

// A press only starts the repeat and shows the pressed half; the box changes when Tick hands out a
// step. A press the repeat does not take leaves the picture at rest.
void RateLineWidgets::Press(int spin, QPoint at) {
  if (!repeat_.Press(spin, {at.x(), at.y()}, hold_)) return;
  spins_[spin]->SetPressed(repeat_.PressedHalf());
}

void RateLineWidgets::Move(QPoint at) { repeat_.Move({at.x(), at.y()}); }

void RateLineWidgets::Release() {
  // The spin is read before the repeat is released, while the press is still known. A negative
  // number means that no spin was held, and then no picture needs changing.
  const int spin = repeat_.PressedSpin();
  repeat_.Release();
  if (spin >= 0) spins_[spin]->SetPressed(SpinHalf::None);
}

// The dialog must pass its timer ticks here for a held spin to step. Other timers are ignored, and
// a tick may yield no step; when it does, the repeat chooses the multiplier.
void RateLineWidgets::Tick(int timer) {
  if (timer != SPIN_TIMER) return;
  if (auto step = repeat_.Tick()) Step(step->spin, step->direction, step->multiplier);
}

bool RateLineWidgets::eventFilter(QObject* watched, QEvent* event) {
  // Up and Down in a box step it once, as its spin does.
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const int box = watched == boxes_[0] ? 0 : watched == boxes_[1] ? 1 : -1;
    if (box >= 0 && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) &&
        key->modifiers() == Qt::NoModifier) {
      Step(box, key->key() == Qt::Key_Up ? StepDirection::Up : StepDirection::Down, 1);
      // Returning true consumes the key, so the box does not handle it as well. Other keys, and
      // arrows with a modifier, go on to the box.
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace tolvan
