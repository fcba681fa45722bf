// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/find/find_unit_dialog.h"

#include <QApplication>
#include <QKeyEvent>

#include "core/platform/help_engine.h"
#include "qt/platform/dialog_controls.h"
#include "qt/platform/program_text.h"
#include "qt/platform/window_support.h"

namespace tolvan {
namespace {

// Shows a search box over a list of matches and ends with the unit the user picks for one side of
// a conversion. Each change of the text goes to the model, whose rows and note then refill the
// list and the labels, and the current row decides which of the two choice buttons is enabled.
// Buttons, Enter keys and activated rows all meet in ChooseRow, which stores the choice before it
// closes the dialog. An event filter on the box and the list lets the user type and move through
// the rows without changing the focus.
constexpr const char* FIND_CAPTION = "Find Unit";
// The template "Find", in dialog units.
constexpr int FIND_WIDTH = 270;
constexpr int FIND_HEIGHT = 173;
constexpr int MARGIN = 7;
// 270 - 2 * 7 = 256 units between the margins.
constexpr int INNER_WIDTH = FIND_WIDTH - 2 * MARGIN;
constexpr int BUTTON_Y = 154, BUTTON_WIDTH = 44, BUTTON_HEIGHT = 14;

// Qt reports the main key as Key_Return and the one on the keypad as Key_Enter.
bool IsEnter(const QKeyEvent& key) {
  return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

// The keys the box hands to the list: they move through the rows.
bool MovesInList(const QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      // With Ctrl or Alt held the key stays with the box. Shift does not prevent the move.
      return (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0;
    default:
      return false;
  }
}

}  // namespace

// Holds the model and the help engine by reference, so both must outlive the dialog. The signals
// are connected before the first TextChanged, which is called by hand because an empty new box has
// emitted nothing.
FindUnitDialog::FindUnitDialog(QWidget* owner, FindUnitModel& model, HelpEngine& help,
                               int helpTopic, const QFont& boxFont, int layoutScale)
    : ProgramDialog(owner, "Find"), model_(model), helpEngine_(help), helpTopic_(helpTopic) {
  const int s = layoutScale;
  setWindowTitle(FIND_CAPTION);
  SetTemplateSize(FIND_WIDTH, FIND_HEIGHT, s);
  const QFont listFont = ProgramFont(LIST_FONT_HEIGHT);

  auto* boxLabel = new QLabel("&Unit or question:", this);
  boxLabel->setGeometry(DialogUnitRect(MARGIN, 6, INNER_WIDTH, 9, s));
  box_ = new QLineEdit(this);
  box_->setAccessibleName("Unit or question");
  box_->setFont(boxFont);
  box_->setMaxLength(200);
  box_->setGeometry(DialogUnitRect(MARGIN, 16, INNER_WIDTH, 15, s));
  boxLabel->setBuddy(box_);

  auto* listLabel = new QLabel("&Matches:", this);
  listLabel->setGeometry(DialogUnitRect(MARGIN, 36, INNER_WIDTH, 9, s));
  list_ = new QListWidget(this);
  list_->setAccessibleName("Matches");
  list_->setFont(listFont);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // With no horizontal scroll bar, a row that is too long ends in an ellipsis.
  list_->setTextElideMode(Qt::ElideRight);
  // Lets Qt measure one row and use its size for all, which keeps refilling at each keystroke
  // quick. It holds as long as all rows have the same height.
  list_->setUniformItemSizes(true);
  list_->setGeometry(DialogUnitRect(MARGIN, 46, INNER_WIDTH, 74, s));
  listLabel->setBuddy(list_);

  note_ = new QLabel(this);
  note_->setTextFormat(Qt::PlainText);
  note_->setWordWrap(true);
  note_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  note_->setFont(listFont);
  note_->setGeometry(DialogUnitRect(MARGIN, 123, INNER_WIDTH, 28, s));

  auto button = [&](const char* text, int x, bool isDefault = false) {
    return MakeDialogButton(*this, QString::fromLatin1(text),
                            DialogUnitRect(x, BUTTON_Y, BUTTON_WIDTH, BUTTON_HEIGHT, s), isDefault);
  };
  from_ = button("&From", MARGIN, true);
  to_ = button("&To", MARGIN + BUTTON_WIDTH + 4);
  // Help and Cancel are placed from the right edge: Help at 270 - 7 - 88 - 4 = 171 and Cancel at
  // 219, which ends at 263, the right margin.
  help_ = button("&Help", FIND_WIDTH - MARGIN - 2 * BUTTON_WIDTH - 4);
  cancel_ = button("Cancel", FIND_WIDTH - MARGIN - BUTTON_WIDTH);
  from_->setToolTip("Put the unit in the From list (Enter)");
  to_->setToolTip("Put the unit in the To list (Shift+Enter)");

  connect(box_, &QLineEdit::textChanged, this, &FindUnitDialog::TextChanged);
  connect(list_, &QListWidget::currentRowChanged, this, &FindUnitDialog::RowChanged);
  connect(list_, &QListWidget::itemActivated, this, [this] { ChooseRow(FindSide::From); });
  connect(from_, &QPushButton::clicked, this, [this] { ChooseRow(FindSide::From); });
  connect(to_, &QPushButton::clicked, this, [this] { ChooseRow(FindSide::To); });
  connect(help_, &QPushButton::clicked, this, [this] { helpEngine_.ShowTopic(helpTopic_); });
  connect(cancel_, &QPushButton::clicked, this, &FindUnitDialog::reject);
  // Both widgets are watched because Enter and Shift+Enter must work from either of them.
  box_->installEventFilter(this);
  list_->installEventFilter(this);

  QWidget* order[] = {box_, list_, from_, to_, help_, cancel_};
  for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
  TextChanged();
  box_->setFocus(Qt::OtherFocusReason);
}

// Hands the text to the model and rebuilds the list from its rows in the same order, so a list row
// number is also an index into the model's rows.
void FindUnitDialog::TextChanged() {
  model_.SetText(ToStdString(box_->text()));
  const std::vector<FindRow>& rows = model_.Rows();
  QStringList texts;
  texts.reserve(qsizetype(rows.size()));
  for (const FindRow& r : rows) texts.push_back(ToQString(r.text));
  list_->setUpdatesEnabled(false);
  {
    // Clearing, filling and selecting would each be able to emit currentRowChanged and run
    // RowChanged on a half-built list. The signals stay blocked for this scope, and RowChanged is
    // called once at the end instead.
    const QSignalBlocker quiet(list_);
    list_->clear();
    list_->addItems(texts);
    // Selecting the first row lets Enter act at once. Without rows the current row is -1 and both
    // buttons go off.
    if (!rows.empty()) list_->setCurrentRow(0);
  }
  list_->setUpdatesEnabled(true);
  const QString note = ToQString(model_.Note());
  note_->setText(note);
  note_->setToolTip(note);  // in case it is longer than the three lines it has
  // A screen reader in the box hears what the rows came to.
  box_->setAccessibleDescription(note);
  list_->setAccessibleDescription(note);
  RowChanged();
}

// The test for a row comes before the cast: -1 as a size_t would be a huge index.
void FindUnitDialog::RowChanged() {
  const int row = list_->currentRow();
  const bool any = row >= 0;
  from_->setEnabled(any && model_.Allows(std::size_t(row), FindSide::From));
  to_->setEnabled(any && model_.Allows(std::size_t(row), FindSide::To));
}

// Enter gets here even when the button for that side is disabled, so the model is asked again.
// Without a row or without an answer it beeps and the dialog stays open.
void FindUnitDialog::ChooseRow(FindSide side) {
  const int row = list_->currentRow();
  std::optional<UnitChoice> choice =
      row >= 0 ? model_.Choose(std::size_t(row), side) : std::optional<UnitChoice>();
  if (!choice) {
    QApplication::beep();
    return;
  }
  choice_ = std::move(choice);
  done(FIND_CHOSEN);
}

bool FindUnitDialog::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == box_ || watched == list_) && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Enter on the keypad carries KeypadModifier, which would make the comparisons below fail.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (IsEnter(*key) && (mods == Qt::NoModifier || mods == Qt::ShiftModifier)) {
      ChooseRow(mods == Qt::ShiftModifier ? FindSide::To : FindSide::From);
      // The key is consumed, so the default button does not act on the same Enter as well.
      return true;
    }
    if (watched == box_ && MovesInList(*key)) {
      // The focus stays in the box. The event passes through this filter again with the list as
      // its target, and the test for box_ above keeps it from being sent on a second time.
      QApplication::sendEvent(list_, event);
      return true;
    }
  }
  return ProgramDialog::eventFilter(watched, event);
}

}  // namespace tolvan
