// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/window/status_line.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QToolTip>

#include "core/platform/help_engine.h"
#include "core/platform/help_topics.h"
#include "core/window/commands.h"
#include "core/window/status_tables.h"
#include "qt/resources/menu_resource.h"
#include "qt/resources/pictures.h"
#include "qt/resources/string_table.h"
#include "qt/window/window_state.h"

namespace tolvan {
namespace {

// A status text is loaded into a buffer of this many characters.
constexpr int STATUS_TEXT_CHARS = 124;

// The line for assistive technology: it paints nothing (the client paints
// the text) and lets the pointer through to the client.
class StatusLineView : public QWidget {
 public:
  explicit StatusLineView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName("Status line");
  }
};

class StatusLineInterface : public QAccessibleWidget {
 public:
  explicit StatusLineInterface(QWidget* w) : QAccessibleWidget(w, QAccessible::StatusBar) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return widget()->accessibleDescription();
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* StatusLineFactory(const QString&, QObject* object) {
  if (auto* view = dynamic_cast<StatusLineView*>(object)) return new StatusLineInterface(view);
  return nullptr;
}

// The position (0 … 4) of the bar's pop-up whose title is `action`, or -1.
int PopupPosition(QMenuBar& bar, const QAction* action) {
  for (int k = 0; k < MENU_POPUP_COUNT; ++k) {
    if (QMenu* menu = MenuBarPopup(bar, k); menu && menu->menuAction() == action) return k;
  }
  return -1;
}

}  // namespace

StatusLine::StatusLine(MainWindowState& state, const MainControls& controls, HelpEngine& help,
                       QWidget& client)
    : state_(state), controls_(controls), help_(help), client_(client) {
  QAccessible::installFactory(StatusLineFactory);
  view_ = new StatusLineView(&client);
  // The pointer over the line asks the client for its tooltip.
  client.installEventFilter(this);
}

void StatusLine::SetFont(const QFont& font) {
  font_ = font;
  font_.setStretch(STATUS_FONT_STRETCH);
  laidOut_.clear();
}

StatusLine::~StatusLine() = default;

void StatusLine::WatchMenus(QMenuBar& bar) {
  for (int k = 0; k < MENU_POPUP_COUNT; ++k) {
    QMenu* menu = MenuBarPopup(bar, k);
    if (menu == nullptr) continue;
    connect(menu, &QMenu::aboutToShow, this, [this, k] { MenuPopupHighlighted(k); });
    connect(menu, &QMenu::aboutToHide, this, &StatusLine::MenuHidden);
    // Hovering repeats for the same item; Show draws a text only once.
    connect(menu, &QMenu::hovered, this, [this](QAction* action) {
      bool ok = false;
      const int command = action->data().toInt(&ok);
      if (action->isSeparator() || action->menu() != nullptr || !ok) {
        Show(STATUS_BLANK);
        return;
      }
      MenuItemHighlighted(command);
    });
  }
  // A pop-up highlighted in the bar from the keyboard, before it opens. The
  // pointer merely passing over the bar is no menu selection.
  connect(&bar, &QMenuBar::hovered, this, [this, &bar](QAction* action) {
    if (!bar.hasFocus()) return;
    if (const int k = PopupPosition(bar, action); k >= 0) MenuPopupHighlighted(k);
  });
  // Alt alone highlights the first title (or the one under the pointer)
  // before the bar takes the focus: that highlight is a menu selection too.
  bar.installEventFilter(this);
}

void StatusLine::BarKeyboardMode(QMenuBar& bar) {
  if (const int k = PopupPosition(bar, bar.activeAction()); k >= 0) MenuPopupHighlighted(k);
}

bool StatusLine::eventFilter(QObject* watched, QEvent* event) {
  if (auto* bar = qobject_cast<QMenuBar*>(watched)) {
    if (event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(event)->reason() == Qt::MenuBarFocusReason) {
      BarKeyboardMode(*bar);
    } else if (event->type() == QEvent::FocusOut) {
      // Leaving the bar without opening a pop-up ends the selection.
      MenuHidden();
    }
  } else if (watched == &client_ && event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    if (rect_.contains(help->pos())) {
      if (TextCut()) {
        QToolTip::showText(help->globalPos(), Text(), &client_, rect_);
      } else {
        QToolTip::hideText();
      }
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

void StatusLine::Place(const QRect& textRect) {
  // Texts with an addition are fitted to the width.
  if (textRect.width() != rect_.width()) {
    for (const auto& [text, addition] : additions_) laidOut_.erase(text);
  }
  rect_ = textRect;
  view_->setGeometry(textRect);
}

void StatusLine::Show(int text) {
  if (text == STATUS_BLANK) text = resting_;
  // The same text again, or the blank line again, draws nothing.
  if (text == textId_) return;
  textId_ = text;
  ++draws_;
  client_.update(rect_);
  view_->setAccessibleDescription(Text());
  // A tooltip of the text before goes with it.
  if (QToolTip::isVisible() && QToolTip::text() != ToolTip()) QToolTip::hideText();
}

void StatusLine::SetAddition(int text, const QString& addition) {
  QString& stored = additions_[text];
  if (stored == addition) return;
  stored = addition;
  laidOut_.erase(text);
  if (text == textId_) {
    ++draws_;
    client_.update(rect_);
    view_->setAccessibleDescription(Text());
  }
}

void StatusLine::SetResting(int text) {
  const bool blank = textId_ == resting_ || textId_ <= 0;
  resting_ = text;
  if (blank) Show(STATUS_BLANK);
}

QString StatusLine::Text() const {
  if (textId_ <= 0) return {};
  QString text = QString::fromStdString(StringText(textId_)).replace("&&", "&");
  if (auto it = additions_.find(textId_); it != additions_.end() && !it->second.isEmpty()) {
    text += QLatin1Char(' ') + it->second;
  }
  return text;
}

bool StatusLine::TextCut() const {
  return textId_ > 0 && QFontMetrics(font_).horizontalAdvance(Text()) > rect_.width();
}

QString StatusLine::ToolTip() const { return TextCut() ? Text() : QString(); }

void StatusLine::Paint(QPainter& painter) const {
  if (textId_ <= 0 || rect_.isEmpty()) return;
  painter.save();
  painter.setClipRect(rect_);
  painter.fillRect(rect_, vga::LightGrey);
  painter.setFont(font_);
  painter.setPen(vga::Black);
  auto [it, added] = laidOut_.try_emplace(textId_);
  if (added) {
    // As with ampersand processing: "&&" shows one ampersand. The padding
    // only covered a shorter text; here the whole place is painted.
    QString shown = QString::fromStdString(LoadStringResource(textId_, STATUS_TEXT_CHARS));
    shown = shown.trimmed().replace("&&", "&");
    if (auto a = additions_.find(textId_); a != additions_.end() && !a->second.isEmpty()) {
      // A short addition (a date) stays whole: the text before it gives way
      // when both do not fit.
      const QFontMetrics metrics(font_);
      const QString after = QLatin1Char(' ') + a->second;
      const int room = rect_.width() - metrics.horizontalAdvance(after);
      if (metrics.horizontalAdvance(shown + after) > rect_.width() && room > rect_.width() / 2) {
        shown = metrics.elidedText(shown, Qt::ElideRight, room);
      }
      shown += after;
    }
    it->second.setText(shown);
    it->second.setTextFormat(Qt::PlainText);
    it->second.setPerformanceHint(QStaticText::AggressiveCaching);
  }
  painter.drawStaticText(rect_.topLeft(), it->second);
  painter.restore();
}

void StatusLine::PointerMoved(QPoint at) {
  const PictureArea area = PictureAt(at.x(), at.y(), state_.stripTop, state_.layoutScale);
  Show(PictureStatusText(area, state_.calculatorShown));
}

void StatusLine::MenuItemHighlighted(int command) {
  const StatusEntry entry = MenuItemStatus(command, !state_.wayland);
  if (entry.topic != TOPIC_KEPT) state_.helpContext = entry.topic;
  Show(entry.text);
}

void StatusLine::MenuPopupHighlighted(int position) {
  const StatusEntry entry = MenuPopupStatus(position);
  if (entry.topic != TOPIC_KEPT) state_.helpContext = entry.topic;
  Show(entry.text);
}

// When the menu has closed (not merely given way to the next pop-up) no
// item is highlighted any more: the line goes blank; helpContext stays.
void StatusLine::MenuHidden() {
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (QApplication::activePopupWidget() == nullptr) Show(STATUS_BLANK);
      },
      Qt::QueuedConnection);
}

void StatusLine::ContextHelpCommand() {
  const QWidget* focus = QApplication::focusWidget();
  if (focus != nullptr && (focus == controls_.leftValue || focus == controls_.rightValue ||
                           focus == controls_.leftUnits || focus == controls_.rightUnits)) {
    state_.helpContext = topic::MAIN_CONTROL;
  }
  help_.ShowTopic(state_.helpContext);
}

bool StatusLine::HelpMenuCommand(int command) {
  switch (command) {
    case cmd::HELP_CONTENTS:
      help_.ShowContents();
      return true;
    case cmd::HELP_SEARCH:
      // The search opens over the contents.
      help_.ShowContents();
      help_.ShowSearch();
      return true;
    case cmd::HELP_ON_HELP:
      help_.ShowHelpOnHelp();
      return true;
    default:
      return false;
  }
}

}  // namespace tolvan
