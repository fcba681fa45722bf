// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/editing/about_dialog.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include "core/platform/message_box.h"
#include "qt/platform/program_text.h"
#include "qt/platform/window_support.h"
#include "qt/resources/pictures.h"

namespace tolvan {

namespace {

// Builds and runs the About box from a small table of controls placed in dialog units. Place turns
// each entry into pixels for the given layout scale, and the constructor creates the icon, the
// text lines and the OK button from them. The labels are stored in the order of kLines, which is
// how Line finds one by its control number. RunAboutBox keeps the box alive while the runner shows
// it and passes the result on.
struct AboutControl {
  int id;
  int x, y, w, h;  // dialog units
};

// The template "About": the icon on top, the name line, three credit lines,
// OK centred at the bottom.
constexpr AboutControl kIcon{-1, 86, 6, 18, 20};
// The name line must stay first, and the rows after it pair with kCredits in order. A further row
// needs another credit and a larger lines_ array.
constexpr AboutControl kLines[] = {
    {ABOUT_NAME_LINE, 5, 31, 180, 13},
    {1093, 5, 48, 180, 13},
    {1137, 5, 61, 180, 13},
    {1138, 5, 74, 180, 13},
};
// Centred in the box's width of 190 units: (190 - 40) / 2 = 75.
constexpr AboutControl kOk{ABOUT_OK, 75, 93, 40, 14};

// The three credit lines, in control order.
constexpr const char* kCredits[] = {
    "A two-sided conversion calculator",
    "\u00a9 The Tolvan developers",
    "Made with C++ and Qt",
};

QRect Place(const AboutControl& c, int layoutScale) {
  return DialogUnitRect(c.x, c.y, c.w, c.h, layoutScale);
}

}  // namespace

std::string AboutNameLine(std::string_view programName) {
  return std::string(programName) + " V2.02";
}

AboutDialog::AboutDialog(QWidget* owner, const QFont& editFont, int layoutScale)
    : ProgramDialog(owner, "About") {
  setWindowTitle(QStringLiteral("About"));
  SetTemplateSize(ABOUT_WIDTH_UNITS, ABOUT_HEIGHT_UNITS, layoutScale);

  icon_ = new QLabel(this);
  ShowIcon();
  icon_->setAlignment(Qt::AlignCenter);
  icon_->setGeometry(Place(kIcon, layoutScale));
  icon_->setAccessibleName(QStringLiteral("Tolvan icon"));

  for (std::size_t i = 0; i < std::size(kLines); ++i) {
    auto* line = new QLabel(this);
    line->setObjectName(QStringLiteral("line%1").arg(kLines[i].id));
    line->setFont(editFont);
    line->setAlignment(Qt::AlignCenter);
    // Plain text keeps Qt from reading anything in the lines as markup.
    line->setTextFormat(Qt::PlainText);
    line->setGeometry(Place(kLines[i], layoutScale));
    // Row 0 shows the name and version; row 1 takes kCredits[0], hence the i - 1.
    line->setText(i == 0 ? ToQString(AboutNameLine(PROGRAM_NAME))
                         : QString::fromUtf8(kCredits[i - 1]));
    lines_[i] = line;
  }

  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setGeometry(Place(kOk, layoutScale));
  ok_->setDefault(true);
  ok_->setFocus();
  connect(ok_, &QPushButton::clicked, this, [this] { done(1); });
}

void AboutDialog::ShowIcon() { icon_->setPixmap(ProgramIconPixmap(PictureResolution(*this))); }

// The null test is needed because events can arrive while the constructor is still running, before
// the icon label exists. The event goes on to the base class in either case.
bool AboutDialog::event(QEvent* event) {
  // Moved to a screen of another pixel ratio: the icon drawn for it.
  if (event->type() == QEvent::ScreenChangeInternal && icon_ != nullptr) ShowIcon();
  return ProgramDialog::event(event);
}

QLabel* AboutDialog::Line(int id) const {
  for (std::size_t i = 0; i < std::size(kLines); ++i) {
    if (kLines[i].id == id) return lines_[i];
  }
  return nullptr;
}

int RunAboutBox(DialogRunner& runner, QWidget* owner, const QFont& editFont, int layoutScale) {
  AboutDialog box(owner, editFont, layoutScale);
  return runner.Run(box);
}

}  // namespace tolvan
