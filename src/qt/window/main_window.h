// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: the template "Main" at its places and sizes, its
// pictures, initialisation and close, and the command table. The behaviour
// lives in the collaborators (selection, live conversion, clock, calculator,
// clipboard, recent list) and in the features the program gives it (editing
// dialogs, Preferences, import and export).
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/window/tables_before_command.h"
#include "qt/window/calculator_panel.h"
#include "qt/window/clipboard_commands.h"
#include "qt/window/live_conversion.h"
#include "qt/window/main_client.h"
#include "qt/window/main_controls.h"
#include "qt/window/main_features.h"
#include "qt/window/recent_menu.h"
#include "qt/window/status_line.h"
#include "qt/window/unit_selection.h"
#include "qt/window/window_state.h"
#include "qt/window/world_clock.h"

class QFrame;
class QAbstractButton;

namespace tolvan {

class DataFileWatcher;
class PictureCache;

class MainWindow : public QMainWindow,
                   private ClientHost,
                   private CalculatorHost,
                   private UpdatesWindow {
  Q_OBJECT
 public:
  explicit MainWindow(MainWindowServices services, MainWindowFeatures features = {});
  ~MainWindow() override;

  // Runs the initialisation; false when the data could not be loaded (the
  // program then ends without its message loop).
  bool Initialise(const QFont& editFont, const QFont& listFont);
  // Shows the Current Time notice once after a first start (the window is
  // visible by then). True when the notice was due.
  bool ShowFirstRunNoticeIfDue();

  // One command of the table, from a menu, a key, a button or a picture.
  void Command(int command);
  // A command from the accelerator table: silenced when its menu item is grayed.
  void Accelerator(int command);
  // F1 in a modal dialog (code 0) or an open menu (code 2): the topic of
  // helpContext.
  void ContextHelp(int code);
  // A tick of timer 1.
  void ClockTick() { clock_.Tick(); }
  // The source side's text set again, so the other side is recomputed;
  // keepCaret puts the caret back as after Preferences.
  void ReenterSourceSide(bool keepCaret, bool listsCount = true);

  MainWindowState& State() { return state_; }
  MainWindowServices& Services() { return services_; }
  const MainControls& Controls() const { return controls_; }
  UnitSelection& Selection() { return selection_; }
  LiveConversion& Live() { return live_; }
  CalculatorPanel& Calc() { return calculator_; }
  StatusLine& Status() { return *status_; }
  QAbstractButton* CalculatorKey(int command) const;
  bool Closed() const { return closed_; }

  // Client-area measures of the layout: the window's fixed width, and where
  // the status-line text goes.
  int ClientWidth() const;
  QRect StatusTextRect() const;

 signals:
  // The window has closed and saved; the program's message loop may end.
  void Finished();

 protected:
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // ClientHost
  const MainWindowState& ClientState() const override { return state_; }
  PictureCache& Pictures() override { return *pictures_; }
  const QWidget& ValueEdit(Side side) const override { return *controls_.Value(side); }
  void PaintStatusLine(QPainter& painter) override;
  void ClientResized(int height) override;
  void ClientClicked(QPoint at) override;
  void PointerMoved(QPoint at) override;

  void BuildControls();
  void ConnectControls();
  void PlaceWindow();
  // CalculatorHost
  void SetCalculatorShown(bool shown) override;

  // UpdatesWindow
  bool TablesBusy() const override;
  void HoldTableCommands(bool on) override;
  void TablesChanged() override;
  void ShowStatus(int text, int resting) override;
  void SetStatusAddition(int text, const std::string& addition) override;
  QWidget& PaintedWidget() override;

  void ApplyWidth();
  void ReadDisplaySettingsAgain();
  bool RunFeatureCommand(int command);
  void QuickEditFromList(bool leftList);
  void SetTopmost(bool on);
  void FirstRunNotice();
  // The data file: shared with other programs that write it, and watched.
  void ShareDataFile();
  void DataFileReloaded();
  bool BusyForDataFile() const;
  DialogOwner Owner() { return DialogOwner{*this, state_}; }
  QAction* Action(int command) const;

  MainWindowServices services_;
  MainWindowFeatures features_;
  MainWindowState state_;
  MainControls controls_;
  WorldClock clock_;
  LiveConversion live_;
  UnitSelection selection_;
  CalculatorPanel calculator_;
  ClipboardCommands clipboard_;
  RecentMenu recent_;
  std::unique_ptr<PictureCache> pictures_;
  MainClient* client_ = nullptr;
  std::unique_ptr<StatusLine> status_;
  std::array<QAbstractButton*, 20> keys_{};
  std::unordered_map<int, QPointer<QAction>> actions_;  // the menus' commands, for Action
  bool firstRunNoticeDue_ = false;
  // The value edit that had the focus when Always On Top re-created the
  // window, with its caret and selection, until the user acts again.
  struct KeptEdit {
    QLineEdit* edit = nullptr;
    int caret = 0;
    int selectionStart = -1;
    int selectionLength = 0;
  };
  std::optional<KeptEdit> keptEdit_;
  void RestoreKeptEdit();
  bool closed_ = false;
  bool closing_ = false;  // inside the close's save (which may wait for a lock)
  std::unique_ptr<DataFileWatcher> dataWatcher_;
  // The tables as they were when the running feature command began.
  TablesBeforeCommand tablesBeforeCommand_;
  // The commands a running fetch of exchange rates grayed, to be enabled again.
  std::vector<int> heldCommands_;
  bool tableCommandsHeld_ = false;
};

}  // namespace tolvan
