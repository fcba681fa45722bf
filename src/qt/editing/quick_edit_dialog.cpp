// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/editing/quick_edit_dialog.h"

#include "core/editing/editing_texts.h"
#include "core/platform/help_engine.h"
#include "qt/platform/dialog_controls.h"
#include "qt/platform/program_text.h"
#include "qt/platform/window_support.h"
#include "qt/resources/picture_rows.h"

namespace tolvan {
namespace {

// The template's controls, in dialog units.
constexpr int LABEL_X = 27, LABEL_Y = 52, LABEL_WIDTH = 40, LABEL_HEIGHT = 10;
constexpr int LIST_X = 69, LIST_Y = 49, LIST_WIDTH = 189;
constexpr int BUTTON_Y = 124, BUTTON_HEIGHT = 15;
constexpr int DELETE_X = 6, DELETE_WIDTH = 36;
constexpr int DELETE_ALL_X = 46, DELETE_ALL_WIDTH = 44;
constexpr int HELP_X = 164, CANCEL_X = 204, OK_X = 244, BUTTON_WIDTH = 36;

}  // namespace

// The constructor makes every control first and calls ShowCategory near the end, because that call
// writes to the category line, the row, the list and the rate line together. The controls are
// children of the dialog, so Qt deletes them with it. The model is held by reference and must
// outlive the dialog.
QuickEditDialog::QuickEditDialog(QuickEditModel& model, DialogServices services, bool commas)
    : ProgramDialog(&services.owner.window, "Edit"),
      model_(model),
      services_(services),
      scale_(services.owner.state.layoutScale) {
  setWindowTitle(QString::fromLatin1(CAPTION_QUICK_EDIT));
  setFixedSize(U(500), U(250));
  const QFont editFont = ProgramFont(EDIT_FONT_HEIGHT);
  // The frame allows 216 pixels for the row, so taking half of that, 108, from the middle of the
  // client width centres it.
  const int x0 = U(250) - 108;

  categoryLine_ = new QLabel(this);
  categoryLine_->setTextFormat(Qt::PlainText);
  categoryLine_->setGeometry(x0 - U(7), U(15), 360, 16);

  frame_ = new QFrame(this);
  frame_->setFrameShape(QFrame::Box);
  frame_->setFrameShadow(QFrame::Plain);
  frame_->setLineWidth(1);
  frame_->setStyleSheet("color: black");
  frame_->setGeometry(x0 - U(7), U(39) - U(7), 216 + U(14), 22 + U(14));

  categories_ = new PictureRow(PictureRow::Choice::One, this);
  categories_->SetPictures(CategoryRowSource(CATEGORY_COUNT));
  categories_->move(x0, U(39));
  categories_->setAccessibleName("Category");
  // The box texts go to the model before ShowCategory, which overwrites the boxes with those of
  // the new category.
  connect(categories_, &PictureRow::Picked, this, [this](int k) {
    model_.ChooseCategory(k, rateLine_->Texts());
    ShowCategory();
  });

  listLabel_ = new QLabel("Conversion", this);
  listLabel_->setGeometry(DialogUnitRect(LABEL_X, LABEL_Y, LABEL_WIDTH, LABEL_HEIGHT, scale_));
  list_ = new QComboBox(this);
  list_->setFont(editFont);
  list_->setMaxVisibleItems(7);
  list_->setAccessibleName("Conversion");
  listLabel_->setBuddy(list_);
  const QRect listPlace = DialogUnitRect(LIST_X, LIST_Y, LIST_WIDTH, 12, scale_);
  // The height comes from the combo box itself, so that it fits the edit font; only the place and
  // width follow the template.
  list_->setGeometry(listPlace.x(), listPlace.y(), listPlace.width(), list_->sizeHint().height());
  // Qt emits activated for the user's choices only, so the setCurrentIndex in ShowCategory does
  // not come back through OnConversion.
  connect(list_, &QComboBox::activated, this, &QuickEditDialog::OnConversion);

  rateLine_ = new RateLineWidgets(*this, services.timers, SpinHold::QuickEdit, editFont, commas);

  delete_ = Button("Delete", DELETE_X, DELETE_WIDTH);
  deleteAll_ = Button("Delete All", DELETE_ALL_X, DELETE_ALL_WIDTH);
  help_ = Button("Help", HELP_X, BUTTON_WIDTH);
  cancel_ = Button("Cancel", CANCEL_X, BUTTON_WIDTH);
  ok_ = Button("OK", OK_X, BUTTON_WIDTH);
  ok_->setDefault(true);
  // Delete takes no box texts: whatever was typed for the deleted conversion is replaced when
  // ShowCategory shows the model's new selection.
  connect(delete_, &QPushButton::clicked, this, [this] {
    model_.Delete();
    ShowCategory();
  });
  connect(deleteAll_, &QPushButton::clicked, this, [this] {
    model_.DeleteAll();
    ShowCategory();
  });
  connect(help_, &QPushButton::clicked, this,
          [this] { services_.help.ShowTopic(services_.owner.state.helpContext); });
  connect(cancel_, &QPushButton::clicked, this, &QuickEditDialog::reject);
  // Texts typed since the last change of category or conversion are still only in the boxes, so
  // they are handed over here before the dialog ends.
  connect(ok_, &QPushButton::clicked, this, [this] {
    model_.Ok(rateLine_->Texts());
    done(1);
  });

  QWidget* order[] = {
      categories_, list_, rateLine_->RateBox(), rateLine_->OffsetBox(), delete_, deleteAll_, help_,
      cancel_,     ok_};
  // setTabOrder links two widgets at a time, so the nine controls take eight calls; the loop stops
  // one short of the end to keep order[i + 1] inside the array.
  for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
  ShowCategory();
  list_->setFocus(Qt::OtherFocusReason);
}

QPushButton* QuickEditDialog::Button(const char* text, int x, int width) {
  return MakeDialogButton(*this, QString::fromLatin1(text),
                          DialogUnitRect(x, BUTTON_Y, width, BUTTON_HEIGHT, scale_));
}

// The names must be in the list before the selection is set, since an index into an empty combo
// box selects nothing.
void QuickEditDialog::ShowCategory() {
  categoryLine_->setText(ToQString(model_.CategoryLine()));
  categories_->SetChosen(model_.CategoryShown());
  FillNames(*list_, model_.Entries());
  list_->setCurrentIndex(model_.Selection());
  ShowConversion();
}

// Lay comes first: it gives the rate line the category that later typing is checked against, and
// ends a spin still held for the previous conversion.
void QuickEditDialog::ShowConversion() {
  rateLine_->Lay(model_.CategoryShown(), model_.FirstName(), model_.SecondName(), width(), scale_,
                 U(130));
  rateLine_->SetTexts(model_.ShownTexts());
  update();
}

void QuickEditDialog::OnConversion(int index) {
  // activated also comes when the user picks the entry already shown. Returning here keeps the
  // typed texts, which ShowConversion would replace with the model's.
  if (index == model_.Selection()) return;
  model_.ChooseConversion(index, rateLine_->Texts());
  ShowConversion();
}

}  // namespace tolvan
