#pragma once
// The main window: the template "Main" at its places and sizes, its
// pictures, initialisation and close, and the command table. The behaviour
// lives in the collaborators (selection, live conversion, clock).
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>
#include <vector>

#include "mainwin/live_conversion.h"
#include "mainwin/main_controls.h"
#include "mainwin/unit_selection.h"
#include "mainwin/window_state.h"
#include "mainwin/world_clock.h"

class QFrame;
class QAbstractButton;

namespace tolvan {

class MainClient;
class PictureCache;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  MainWindow(MainWindowServices services, MainWindowHooks hooks = {});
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
  // A tick of timer 1.
  void ClockTick() { clock_.Tick(); }
  // The source side's text set again, so the other side is recomputed;
  // keepCaret puts the caret back as after Preferences.
  void ReenterSourceSide(bool keepCaret, bool listsCount = true);

  MainWindowState& State() { return state_; }
  // Later features plug in here once the window exists (they need it as
  // their dialogs' owner), and reach the services it was given.
  MainWindowHooks& Hooks() { return hooks_; }
  MainWindowServices& Services() { return services_; }
  const MainControls& Controls() const { return controls_; }
  UnitSelection& Selection() { return selection_; }
  LiveConversion& Live() { return live_; }
  QAbstractButton* CalculatorKey(int command) const;
  PictureCache& Pictures() { return *pictures_; }
  bool Closed() const { return closed_; }

  // Client-area measures of the layout: the window's fixed width, and where
  // the status-line text goes.
  int ClientWidth() const;
  QRect StatusTextRect() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class MainClient;
  void BuildControls();
  void ConnectControls();
  void PlaceWindow();
  void SetCalculatorShown(bool shown);
  void ApplyWidth();
  void LayoutClient(int clientHeight);
  void ReadDisplaySettingsAgain();
  void RunDialogCommand(int command);
  void QuickEditFromList(bool leftList);
  void SetTopmost(bool on);
  void FirstRunNotice();
  QAction* Action(int command) const;

  MainWindowServices services_;
  MainWindowHooks hooks_;
  MainWindowState state_;
  MainControls controls_;
  WorldClock clock_;
  LiveConversion live_;
  UnitSelection selection_;
  std::unique_ptr<PictureCache> pictures_;
  MainClient* client_ = nullptr;
  QFrame* statusFrame_ = nullptr;
  std::vector<QWidget*> calculatorWidgets_;
  std::array<QAbstractButton*, 20> keys_{};
  bool firstRunNoticeDue_ = false;
  bool closed_ = false;
};

}  // namespace tolvan
