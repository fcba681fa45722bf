// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The status line at the bottom of the main window and the window's help:
// the text of the highlighted menu item or pop-up or of the picture under
// the pointer, the help topic that goes with it, F1 and the Help menu.
//
// A text is drawn once when it changes (moving within one picture draws
// nothing), and painted again whenever the client area is painted. A child
// widget over the text's place carries the line for assistive technology:
// named "Status line", its description (and value) the current text. The
// line is drawn narrowed so that every status text fits the narrow window;
// a text that a user's font still cuts is drawn cut, and shows whole as the
// line's tooltip.
#include <QFont>
#include <QObject>
#include <QRect>
#include <QStaticText>
#include <QString>
#include <map>

#include "qt/window/main_controls.h"

class QMenuBar;
class QPainter;

namespace tolvan {

// The status text's width: narrowed so that the longest status text fits
// the narrow window's line at 12 pixels (DejaVu Sans Condensed, narrowed a
// little more, or DejaVu Sans narrowed where the condensed face is missing).
inline constexpr int STATUS_FONT_STRETCH = 80;

class HelpEngine;
struct MainWindowState;

class StatusLine : public QObject {
  Q_OBJECT
 public:
  StatusLine(MainWindowState& state, const MainControls& controls, HelpEngine& help,
             QWidget& client);
  ~StatusLine() override;

  // The font of the text: the list font, narrowed to STATUS_FONT_STRETCH.
  void SetFont(const QFont& font);
  const QFont& Font() const { return font_; }
  // Follows the highlighted items and pop-ups of the menu bar.
  void WatchMenus(QMenuBar& bar);
  // Where the text goes, in client pixels; set on every resize.
  void Place(const QRect& textRect);

  // Shows status text n (1 … 49), or blanks the line for STATUS_BLANK.
  void Show(int text);
  // Words that follow text n whenever it shows ("" for none).
  void SetAddition(int text, const QString& addition);
  // The text the line shows instead of a blank line (STATUS_BLANK: none).
  void SetResting(int text);
  // The text shown now: its number (STATUS_BLANK when blanked, 0 before the
  // first), how often the line was drawn anew, and the text as read aloud.
  int TextId() const { return textId_; }
  int Draws() const { return draws_; }
  QString Text() const;
  // Whether the current text is wider than its place (drawn cut), and the
  // tooltip the line then has: the whole text.
  bool TextCut() const;
  QString ToolTip() const;

  // Client paint: the current text in its place.
  void Paint(QPainter& painter) const;
  // The pointer moved over the client area.
  void PointerMoved(QPoint at);
  // A menu item (by command) or a pop-up of the bar (by position) is
  // highlighted.
  void MenuItemHighlighted(int command);
  void MenuPopupHighlighted(int position);

  // F1 in the main window: topic 15 when one of the four main controls has
  // the focus, then the topic of helpContext.
  void ContextHelpCommand();
  // Contents, search and using help; false for any other command.
  bool HelpMenuCommand(int command);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void MenuHidden();
  void BarKeyboardMode(QMenuBar& bar);

  MainWindowState& state_;
  const MainControls& controls_;
  HelpEngine& help_;
  QWidget& client_;
  QWidget* view_;  // the line for assistive technology
  QFont font_;
  QRect rect_;
  // Each text laid out the first time it is shown, for every later paint.
  mutable std::map<int, QStaticText> laidOut_;
  std::map<int, QString> additions_;
  int resting_ = -1;  // STATUS_BLANK
  int textId_ = 0;
  int draws_ = 0;
};

}  // namespace tolvan
