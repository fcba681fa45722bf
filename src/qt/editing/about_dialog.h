// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The About box (template "About"): the program's icon, its name and
// version, and three credit lines, each centred and in the edit font. OK is
// the default button, so Enter closes the box; Esc and the system close do
// too. It changes nothing.
#include <QFont>
#include <string>
#include <string_view>

#include "core/platform/dialog_runner.h"
#include "qt/platform/program_dialog.h"

class QLabel;
class QPushButton;

namespace tolvan {

inline constexpr int ABOUT_NAME_LINE = 1106;
inline constexpr int ABOUT_CREDIT_LINES[] = {1093, 1137, 1138};
inline constexpr int ABOUT_OK = 1054;
inline constexpr int ABOUT_WIDTH_UNITS = 190;  // dialog units
inline constexpr int ABOUT_HEIGHT_UNITS = 113;

// The name and version line: "%s V2.02" with the program's name.
std::string AboutNameLine(std::string_view programName);

class AboutDialog : public ProgramDialog {
 public:
  // owner: the main window; editFont: the 17-pixel edit font.
  AboutDialog(QWidget* owner, const QFont& editFont, int layoutScale);

  // The text line with that control number (1106, 1093, 1137, 1138), or null.
  QLabel* Line(int id) const;
  QLabel* IconLabel() const { return icon_; }
  QPushButton* OkButton() const { return ok_; }

 protected:
  bool event(QEvent* event) override;

 private:
  void ShowIcon();  // at the resolution of the screen the box is on

  QLabel* icon_ = nullptr;
  QLabel* lines_[4] = {};
  QPushButton* ok_ = nullptr;
};

// Help menu "About": runs the box modally over the owner; returns its result.
int RunAboutBox(DialogRunner& runner, QWidget* owner, const QFont& editFont, int layoutScale);

}  // namespace tolvan
