// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/editing/wizard_dialog.h"

#include <QPainter>

#include "core/platform/help_engine.h"
#include "qt/platform/dialog_controls.h"
#include "qt/platform/program_text.h"
#include "qt/platform/window_support.h"
#include "qt/resources/picture_rows.h"
#include "qt/resources/pictures.h"
#include "qt/resources/string_table.h"

namespace tolvan {
namespace {

// The template's buttons, in dialog units.
constexpr int BUTTON_Y = 130;
constexpr int BUTTON_WIDTH = 30;
constexpr int BUTTON_HEIGHT = 15;
constexpr int HELP_X = 140;
constexpr int CANCEL_X = 175;
constexpr int BACK_X = 210;
constexpr int NEXT_X = 245;  // OK shares the place

constexpr int TITLE_FONT_HEIGHT = 20;
constexpr int SMALL_FONT_HEIGHT = 13;

}  // namespace

// The constructor keeps references to the model and to the services' objects, so these must
// outlive the dialog. The order of the body matters: BuildControls fills the pointers, the rate
// line comes next, and ShowPage runs last because it uses all of them.
WizardDialog::WizardDialog(WizardModel& model, DialogServices services, bool commas)
    : ProgramDialog(&services.owner.window, "Wiz"),
      model_(model),
      services_(services),
      scale_(services.owner.state.layoutScale),
      titleFont_(ProgramFont(TITLE_FONT_HEIGHT, true)),
      smallFont_(ProgramFont(SMALL_FONT_HEIGHT)) {
  setWindowTitle(ToQString(std::string(WizardCaption(model.Action()))));
  setFixedSize(U(500), U(270));
  const QFont editFont = ProgramFont(EDIT_FONT_HEIGHT);
  BuildControls(editFont);
  rateLine_ = new RateLineWidgets(*this, services.timers, SpinHold::Wizard, editFont, commas);
  // Tab order: the page's controls, then the buttons from left to right.
  QWidget* order[] = {
      categories_, name_, choice_, rateLine_->RateBox(), rateLine_->OffsetBox(), help_, cancel_,
      back_,       next_, ok_};
  // Ten widgets give nine links. Qt skips hidden or disabled widgets when Tab is pressed, so this
  // one chain serves every page although a page shows only some of them.
  for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
  ShowPage();
}

// The row and size are the same for each button, so only the caption and the x position vary.
QPushButton* WizardDialog::Button(const char* text, int x) {
  return MakeDialogButton(*this, QString::fromLatin1(text),
                          DialogUnitRect(x, BUTTON_Y, BUTTON_WIDTH, BUTTON_HEIGHT, scale_));
}

// Creates the controls of all pages once, and ShowPage later hides and shows them. It needs scale_
// and the two label fonts, which the constructor's initializers have set by then.
void WizardDialog::BuildControls(const QFont& editFont) {
  const int y = U(145);
  auto label = [this](const QFont& font, QRect r, Qt::Alignment align) {
    auto* l = new QLabel(this);
    l->setFont(font);
    l->setGeometry(r);
    l->setAlignment(align | Qt::AlignTop);
    // Plain text keeps Qt from reading a unit name or other text with "<" in it as markup.
    l->setTextFormat(Qt::PlainText);
    return l;
  };
  title_ = label(titleFont_, QRect(U(88), U(5), 370, 24), Qt::AlignLeft);
  // The longer instructions take three lines in the small font: the
  // category line goes below them.
  const int line = QFontMetrics(smallFont_).lineSpacing();
  instruction_ = label(smallFont_, QRect(U(88), U(30), 400, 3 * line + 4), Qt::AlignLeft);
  instruction_->setWordWrap(true);
  // The larger of two tops wins. If U(30) is 30 and U(70) is 70, a line spacing of 10 gives
  // max(70, 66) = 70, while 15 gives max(70, 81) = 81 and so clears the instructions.
  categoryLine_ =
      label(smallFont_, QRect(U(88), std::max(U(70), U(30) + 3 * line + 6), 400, line + 4),
            Qt::AlignLeft);

  categories_ = new PictureRow(PictureRow::Choice::One, this);
  categories_->SetPictures(CategoryRowSource(CATEGORY_COUNT));
  categories_->move(U(250) - 108, y);
  categories_->setAccessibleName("Category");
  connect(categories_, &PictureRow::Picked, this, &WizardDialog::OnCategory);

  name_ = new QLineEdit(this);
  name_->setFont(editFont);
  // The dialog is U(500) wide, so U(250) is its middle, and starting 115 pixels left of it centres
  // the 230 pixel box.
  name_->setGeometry(U(250) - 115, y, 230, 24);
  name_->setAccessibleName("Unit name");
  LimitToUnitName(*name_);

  choice_ = new QComboBox(this);
  choice_->setFont(editFont);
  choice_->setMaxVisibleItems(7);  // a list 150 pixels high
  // One combo box serves two kinds of page. For Add it also takes typed text, so it becomes
  // editable first: lineEdit() is null until then. For the other actions it is a plain list, and
  // wider, 360 pixels instead of 230.
  if (model_.Action() == WizardAction::Add) {
    choice_->setEditable(true);
    // Typed text must not become a row of its own, because the rows are filled from the model's
    // list and selected by index.
    choice_->setInsertPolicy(QComboBox::NoInsert);
    // Without a completer, Qt does not extend what the user types to the name of a listed unit.
    choice_->setCompleter(nullptr);
    LimitToUnitName(*choice_->lineEdit());
    choice_->setGeometry(U(250) - 115, y, 230, choice_->sizeHint().height());
    choice_->setAccessibleName("Existing unit");
  } else {
    choice_->setGeometry(U(250) - 180, y, 360, choice_->sizeHint().height());
    choice_->setAccessibleName("Conversion");
  }

  // This label and the dash get no place here, since theirs depends on the width of the new unit's
  // name. ShowPage sets it.
  newUnit_ = label(editFont, QRect(), Qt::AlignHCenter);
  dash_ = label(editFont, QRect(), Qt::AlignHCenter);
  dash_->setText("-");
  confirmation_ = label(editFont, QRect(U(5), y, 495, 24), Qt::AlignHCenter);

  help_ = Button("Help", HELP_X);
  cancel_ = Button("Cancel", CANCEL_X);
  back_ = Button("< Back", BACK_X);
  next_ = Button("Next >", NEXT_X);
  ok_ = Button("OK", NEXT_X);
  // The topic is read at the click, not when connecting, so Help follows the page that ShowPage
  // last stored.
  connect(help_, &QPushButton::clicked, this,
          [this] { services_.help.ShowTopic(services_.owner.state.helpContext); });
  connect(cancel_, &QPushButton::clicked, this, &WizardDialog::reject);
  connect(back_, &QPushButton::clicked, this, &WizardDialog::OnBack);
  connect(next_, &QPushButton::clicked, this, &WizardDialog::OnNext);
  connect(ok_, &QPushButton::clicked, this, &WizardDialog::OnOk);
}

// Sets the whole dialog from the model's current page: texts and buttons first, then everything
// page-specific is hidden and only the controls of this page's kind are shown. It overwrites the
// input controls, so callers must read Inputs() before they call it.
void WizardDialog::ShowPage() {
  const PageContent& c = model_.Shown();
  title_->setText(ToQString(StringText(c.page.titleString)));
  instruction_->setText(ToQString(StringText(c.page.instructionString)));
  categoryLine_->setText(ToQString(model_.CategoryLine()));
  services_.owner.state.helpContext = c.page.helpTopic;

  // Page numbers start at 1, so Back is off on the first page only.
  back_->setEnabled(c.number > 1);
  // Next and OK lie at the same place. Exactly one of them is visible, and that one is also made
  // the default button for Enter.
  next_->setVisible(!c.last);
  ok_->setVisible(c.last);
  // Only the category page can disable Next in advance. On other pages it stays enabled and the
  // model checks the input when it is clicked.
  next_->setEnabled(c.page.kind != PageKind::CategoryChoice || model_.NextEnabled());
  (c.last ? ok_ : next_)->setDefault(true);
  (c.last ? next_ : ok_)->setDefault(false);

  for (QWidget* w : std::initializer_list<QWidget*>{categories_, name_, choice_, newUnit_, dash_,
                                                    confirmation_}) {
    w->hide();
  }
  rateLine_->Hide();

  QWidget* focus = nullptr;
  switch (c.page.kind) {
    case PageKind::CategoryChoice:
      categories_->SetChosen(model_.CategoryShown());
      categories_->show();
      focus = categories_;
      break;
    case PageKind::NewUnitName:
      name_->setText(ToQString(c.newUnitName));
      name_->show();
      focus = name_;
      break;
    case PageKind::ExistingUnit: {
      // The new unit's name, "-" and the box, centred as one group.
      newUnit_->setText(ToQString(c.firstName));
      // The group counts as w + 240 pixels. With a dialog 500 wide and a name of 60, x is 250 -
      // 150 = 100 and the box starts at 100 + 60 + 12 = 172.
      const int w = QFontMetrics(newUnit_->font()).horizontalAdvance(newUnit_->text());
      const int x = width() / 2 + (-w - 240) / 2;
      newUnit_->setGeometry(x, U(149), w, 24);
      const int dashWidth = QFontMetrics(dash_->font()).horizontalAdvance("-");
      // The dash is centred on the middle of the 12 pixel gap. Continuing the example, a dash 4
      // wide gets a label 6 wide from 166 - 3 = 163.
      dash_->setGeometry(x + w + 6 - (dashWidth + 2) / 2, U(149), dashWidth + 2, 24);
      choice_->move(x + w + 12, U(145));
      // The list must be filled before the selection is set, since the index counts rows of the
      // new list.
      FillNames(*choice_, c.list);
      choice_->setCurrentIndex(c.listSelection);
      for (QWidget* w2 : {static_cast<QWidget*>(newUnit_), static_cast<QWidget*>(dash_),
                          static_cast<QWidget*>(choice_)}) {
        w2->show();
      }
      focus = choice_;
      break;
    }
    case PageKind::ConversionChoice:
      FillNames(*choice_, c.list);
      choice_->setCurrentIndex(c.listSelection);
      choice_->show();
      focus = choice_;
      break;
    case PageKind::Rate:
      // Laid out again at each visit, because the category and the two unit names may differ from
      // the last time.
      rateLine_->Lay(model_.CategoryShown(), c.firstName, c.secondName, width(), scale_, U(145));
      rateLine_->SetTexts({c.rateText, c.offsetText});
      focus = rateLine_->FocusBox();
      break;
    case PageKind::Confirmation:
      confirmation_->setText(ToQString(c.confirmation));
      confirmation_->show();
      focus = ok_;
      break;
  }
  // The page's title labels its box for assistive technology.
  title_->setBuddy(focus == name_ || focus == choice_ ? focus : nullptr);
  // The control has been shown by now. During the constructor the dialog itself is not yet
  // visible, and Qt then keeps the widget as the one to get the focus when the window opens.
  if (focus) focus->setFocus(Qt::OtherFocusReason);
  update();
}

// Reads every input control whatever page is shown. A control that is not on the page gives what
// it last held, so a field has meaning only for its own page. conversionIndex is -1 when no row is
// selected.
PageInputs WizardDialog::Inputs() const {
  PageInputs in;
  in.newUnitName = ToStdString(name_->text());
  in.existingUnit = ComboBytes(*choice_);
  const NumberTexts texts = rateLine_->Texts();
  in.rateText = texts.rate;
  in.offsetText = texts.offset;
  in.conversionIndex = choice_->currentIndex();
  return in;
}

// The picture is marked from the model's answer and not from k, so the row shows what the model
// holds. Only the parts that depend on the category are refreshed, which leaves the rest of the
// page alone.
void WizardDialog::OnCategory(int k) {
  model_.ChooseCategory(k);
  categories_->SetChosen(model_.CategoryShown());
  categoryLine_->setText(ToQString(model_.CategoryLine()));
  next_->setEnabled(model_.NextEnabled());
}

// The inputs are read before ShowPage replaces the controls' contents with those of the page gone
// back to.
void WizardDialog::OnBack() {
  model_.Back(Inputs());
  ShowPage();
}

// When the model refuses the step, ShowPage is not called, so what the user typed stays in place.
// The focus returns to the box at fault on the two pages with a name to enter.
void WizardDialog::OnNext() {
  if (model_.Next(Inputs())) {
    ShowPage();
    return;
  }
  const PageKind kind = model_.Shown().page.kind;
  if (kind == PageKind::NewUnitName) name_->setFocus(Qt::OtherFocusReason);
  if (kind == PageKind::ExistingUnit) choice_->setFocus(Qt::OtherFocusReason);
}

void WizardDialog::OnOk() {
  // A refusal leaves the dialog open on the same page. The result 1 is also what reject() gives,
  // so the result code does not tell OK from Cancel.
  if (model_.Ok(Inputs())) done(1);
}

void WizardDialog::paintEvent(QPaintEvent* event) {
  // The base class paints first so that the picture lies on top of whatever it draws. The
  // resolution is asked for at each paint.
  ProgramDialog::paintEvent(event);
  QPainter p(this);
  p.drawPixmap(U(25), U(25), pictures_.Get(PICTURE_WIZARD, PictureResolution(*this)));
}

}  // namespace tolvan
