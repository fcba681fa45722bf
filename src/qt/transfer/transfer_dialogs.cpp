// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/transfer/transfer_dialogs.h"

#include <QFontMetrics>
#include <algorithm>

#include "core/data/categories.h"
#include "qt/platform/program_text.h"
#include "qt/platform/window_support.h"
#include "qt/resources/picture_rows.h"
#include "qt/resources/string_table.h"

namespace tolvan {
namespace {

QPushButton* MakeButton(QWidget* parent, const char* text, int id, QRect place) {
  auto* b = new QPushButton(QString::fromLatin1(text), parent);
  b->setObjectName(QString::number(id));
  b->setGeometry(place);
  return b;
}

QLabel* MakeLabel(QWidget* parent, const QString& text, int id, QRect place) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QString::number(id));
  l->setGeometry(place);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  l->setTextFormat(Qt::PlainText);
  l->setWordWrap(true);
  return l;
}

PictureRow* MakeStrip(QWidget* parent, PictureRow::Choice choice) {
  auto* strip = new PictureRow(choice, parent);
  strip->SetPictures(CategoryRowSource(CATEGORY_COUNT));
  strip->setAccessibleName(QStringLiteral("Categories"));
  return strip;
}

// The edit font for EXCAT's two lines of text, made smaller only as far as
// the instruction must fit the dialog (it is drawn from x 10, and the dialog
// ends before x 300) and every category name its line: the face that stands
// in for MS Sans Serif is wider than it.
QFont ExportTextFont(int instructionWidth, int nameWidth) {
  QFont font = ProgramFont(EDIT_FONT_HEIGHT);
  instructionWidth = std::min(instructionWidth, 290);
  for (int px = EDIT_FONT_HEIGHT; px > 8; --px) {
    font.setPixelSize(px);
    const QFontMetrics m(font);
    bool fits = m.horizontalAdvance(QString::fromLatin1(EXPORT_INSTRUCTION)) <= instructionWidth;
    for (int k = 0; fits && k < CATEGORY_COUNT; ++k) {
      fits =
          m.horizontalAdvance(DialogText(StringText(FIRST_CATEGORY_NAME_STRING + k))) <= nameWidth;
    }
    if (fits) break;
  }
  return font;
}

}  // namespace

QString DialogText(const std::string& stored) {
  QString text = MessageText(stored);
  text.replace(QStringLiteral("&&"), QStringLiteral("&"));
  return text;
}

// ---- CAT --------------------------------------------------------------------

CategoryDialog::CategoryDialog(QWidget* owner, const std::string& message, int s)
    : ProgramDialog(owner, "CAT") {
  setWindowTitle(QStringLiteral("Import"));
  SetTemplateSize(225, 63, s);
  // The strip first, so that it has the keyboard when the dialog opens:
  // arrows move, Space chooses, Enter is OK.
  strip_ = MakeStrip(this, PictureRow::Choice::One);
  strip_->move(Scaled(5, s), Scaled(75, s));
  ok_ = MakeButton(this, "OK", ID_OK, DialogUnitRect(185, 46, 35, 14, s));
  cancel_ = MakeButton(this, "Cancel", ID_CANCEL, DialogUnitRect(145, 46, 35, 14, s));
  ok_->setDefault(true);
  // The message runs down to the name line: three lines of the face that
  // stands in for MS Sans Serif are a little taller than 25 units.
  message_ = MakeLabel(this, DialogText(message), 1109, DialogUnitRect(5, 5, 180, 30, s));
  icon_ = MakeLabel(this, QString(), 1088, DialogUnitRect(195, 10, 18, 20, s));
  name_ = MakeLabel(this, QString(), 1089, DialogUnitRect(5, 35, 117, 10, s));
  setTabOrder(strip_, ok_);
  setTabOrder(ok_, cancel_);

  strip_->SetChosen(0);
  ShowChosenName();
  connect(strip_, &PictureRow::Picked, this, [this](int) { ShowChosenName(); });
  connect(ok_, &QPushButton::clicked, this, [this] { done(ID_OK); });
  connect(cancel_, &QPushButton::clicked, this, [this] { done(ID_CANCEL); });
}

void CategoryDialog::ShowChosenName() {
  const int k = strip_->Chosen();
  name_->setText(k < 0 ? QString() : DialogText(std::string(CategoryName(k))));
}

void CategoryDialog::mousePressEvent(QMouseEvent* event) {
  ProgramDialog::mousePressEvent(event);
  ShowChosenName();
}

// ---- EXCAT ------------------------------------------------------------------

ExportCategoriesDialog::ExportCategoriesDialog(QWidget* owner, MessageBoxes& messages, int s)
    : ProgramDialog(owner, "ExCat"), messages_(messages) {
  setWindowTitle(QStringLiteral("Export"));
  SetTemplateSize(157, 78, s);
  strip_ = MakeStrip(this, PictureRow::Choice::Many);
  strip_->move(width() / 2 - 108, Scaled(65, s));
  ok_ = MakeButton(this, "OK", ID_OK, DialogUnitRect(115, 60, 35, 14, s));
  cancel_ = MakeButton(this, "Cancel", ID_CANCEL, DialogUnitRect(75, 60, 35, 14, s));
  ok_->setDefault(true);
  const QRect instructionPlace(QPoint(10, 10), QPoint(300, 30) - QPoint(1, 1));
  const QRect hoverPlace(QPoint(10, 40), QPoint(200, 60) - QPoint(1, 1));
  const QFont font = ExportTextFont(width() - 10 - instructionPlace.x(), hoverPlace.width());
  instruction_ = MakeLabel(this, QString::fromLatin1(EXPORT_INSTRUCTION), 0, instructionPlace);
  instruction_->setFont(font);
  instruction_->setWordWrap(false);
  hover_ = MakeLabel(this, QString(), 0, hoverPlace);
  hover_->setFont(font);
  hover_->setWordWrap(false);
  setTabOrder(strip_, ok_);
  setTabOrder(ok_, cancel_);

  strip_->SetChosenMask(0x1FF);
  connect(strip_, &PictureRow::Hovered, this, &ExportCategoriesDialog::ShowHovered);
  connect(ok_, &QPushButton::clicked, this, &ExportCategoriesDialog::Ok);
  connect(cancel_, &QPushButton::clicked, this, [this] { done(ID_CANCEL); });
}

void ExportCategoriesDialog::ShowHovered(int category) {
  hover_->setText(category < 0 ? QString()
                               : DialogText(StringText(FIRST_CATEGORY_NAME_STRING + category)));
}

void ExportCategoriesDialog::Ok() {
  if (Mask() == 0) {
    MessageRequest refusal{MSG_NO_CATEGORIES_SELECTED};
    refusal.icon = MsgIcon::None;
    messages_.Show(refusal);
    return;
  }
  done(ID_OK);
}

// ---- NEWCONMSG --------------------------------------------------------------

NewConversionDialog::NewConversionDialog(QWidget* owner, const std::string& question, int s)
    : ProgramDialog(owner, "NewConMsg") {
  setWindowTitle(QString::fromLatin1(PROGRAM_NAME));
  // Only the four buttons end it: no close button where the desktop allows.
  setWindowFlag(Qt::WindowCloseButtonHint, false);
  SetTemplateSize(197, 63, s);
  yes_ = MakeButton(this, "Yes", ID_YES, DialogUnitRect(10, 45, 40, 15, s));
  yesToAll_ = MakeButton(this, "Yes To All", ID_YES_TO_ALL, DialogUnitRect(55, 45, 40, 15, s));
  no_ = MakeButton(this, "No", ID_NO, DialogUnitRect(100, 45, 40, 15, s));
  cancel_ = MakeButton(this, "Cancel", ID_CANCEL, DialogUnitRect(145, 45, 40, 15, s));
  question_ = MakeLabel(this, DialogText(question), 1131, DialogUnitRect(7, 9, 183, 31, s));
  for (QPushButton* b : {yes_, yesToAll_, no_, cancel_}) {
    // No default button: Enter answers nothing; Space presses the focused one.
    b->setAutoDefault(false);
    b->setDefault(false);
    const int id = b->objectName().toInt();
    connect(b, &QPushButton::clicked, this, [this, id] { done(id); });
  }
}

QPushButton* NewConversionDialog::Button(int id) const {
  switch (id) {
    case ID_YES:
      return yes_;
    case ID_YES_TO_ALL:
      return yesToAll_;
    case ID_NO:
      return no_;
    case ID_CANCEL:
      return cancel_;
    default:
      return nullptr;
  }
}

}  // namespace tolvan
