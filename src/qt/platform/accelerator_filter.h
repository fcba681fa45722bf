// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application-wide accelerator filter. It translates a table of keys
// into commands for the main window whatever control of it has the focus,
// only in the main loop: while a modal dialog or a popup menu is open it
// translates nothing, and F1 there is routed to the main window's context
// help instead (posted, so the dialog or menu handles the key first).
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace tolvan {

// One entry: a key (Qt::Key) with exactly these modifiers, among Shift,
// Ctrl, Alt and Keypad, gives the command.
struct AcceleratorKey {
  int key;
  Qt::KeyboardModifiers modifiers;
  int command;
};

// Where F1 was pressed outside the main loop, as the message filter codes.
inline constexpr int HELP_FROM_DIALOG = 0;
inline constexpr int HELP_FROM_MENU = 2;

// The command of a key press under the table, if any (Backtab counts as
// Shift+Tab).
std::optional<int> TranslateAccelerator(std::span<const AcceleratorKey> table, int key,
                                        Qt::KeyboardModifiers modifiers);

class AcceleratorFilter : public QObject {
  Q_OBJECT
 public:
  using CommandHandler = std::function<void(int command)>;
  using ContextHelpHandler = std::function<void(int code)>;

  // Install with qApp->installEventFilter(&filter).
  AcceleratorFilter(std::vector<AcceleratorKey> table, QWidget* mainWindow,
                    CommandHandler onCommand, QObject* parent = nullptr);

  // F1 in a modal dialog (HELP_FROM_DIALOG) or an open menu (HELP_FROM_MENU).
  void SetContextHelpHandler(ContextHelpHandler handler) { onHelp_ = std::move(handler); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::vector<AcceleratorKey> table_;
  QPointer<QWidget> mainWindow_;
  CommandHandler onCommand_;
  ContextHelpHandler onHelp_;
};

}  // namespace tolvan
