// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parts of the program that the main window opens but does not own: the
// editing dialogs, Preferences, the import and export commands, the
// updates of World Time and the exchange rates, and Find Unit. The
// program gives them to the window when it makes it; a window without one
// (a test) leaves its commands doing nothing. Around each call the window
// does what belongs to it: saving the selection, saving the data file,
// putting the tables back after a Cancel, refilling the lists, re-entering
// the source side.
#include <optional>
#include <string>

#include "core/editing/editing_state.h"
#include "core/window/unit_choice.h"

class QWidget;

namespace tolvan {

struct MainWindowState;

// Where a dialog of the main window belongs: its owner, and the window's
// values (helpContext, the current view and level, lastListChanged ...).
struct DialogOwner {
  QWidget& window;
  MainWindowState& state;
};

// Edit menu and Help's About box.
class EditingDialogs {
 public:
  virtual ~EditingDialogs() = default;
  // The wizard "Wiz" for New, Edit or Delete Conversion.
  virtual void RunWizard(WizardAction action, DialogOwner owner) = 0;
  // Quick Edit ("Edit"): from the Edit menu (Ctrl+E) or by a double-click
  // on a unit list. Both change the tables in place and return the
  // dialog's result, 0 when cancelled: the window then puts the tables back.
  virtual int RunQuickEdit(DialogOwner owner) = 0;
  // Edit User Levels ("EditUser"); the same.
  virtual int RunEditUserLevels(DialogOwner owner) = 0;
  virtual void RunAbout(DialogOwner owner) = 0;
};

// File menu's Preferences ("Options"), also offered after the first-run
// notice.
class PreferencesDialog {
 public:
  virtual ~PreferencesDialog() = default;
  virtual void RunPreferences(DialogOwner owner) = 0;
};

// File menu's import and export commands. Each returns true when the tables
// changed so that the window refills its lists.
class TransferCommands {
 public:
  virtual ~TransferCommands() = default;
  virtual bool Import(DialogOwner owner) = 0;
  virtual bool ImportUserLevels(DialogOwner owner) = 0;
  virtual void Export(DialogOwner owner) = 0;
  virtual void ExportUserLevels(DialogOwner owner) = 0;
};

// What a fetch of exchange rates that runs beside the window's commands
// needs of the window.
class UpdatesWindow {
 public:
  virtual ~UpdatesWindow() = default;
  // A command of the window runs or a modal window is open: the tables may
  // be changing, and whatever a fetch brought waits.
  virtual bool TablesBusy() const = 0;
  // On: the commands that change the tables are grayed and refused. Off:
  // they are as they were before.
  virtual void HoldTableCommands(bool on) = 0;
  // A fetch changed the tables: the lists filled again, the pair kept, the
  // other side converted again.
  virtual void TablesChanged() = 0;
  // Status text `text` now; `resting` is shown whenever the line would be
  // blank (STATUS_BLANK: nothing).
  virtual void ShowStatus(int text, int resting) = 0;
  // Words shown after status text `text` whenever it shows ("" for none).
  virtual void SetStatusAddition(int text, const std::string& addition) = 0;
  // The widget whose first paint is the window's first paint.
  virtual QWidget& PaintedWidget() = 0;
};

// Data brought up to date from outside: World Time from the system's time
// zones (Edit menu, and at start when the settings ask for it) and exchange
// rates from a published file or from the publisher (File menu). Each saves
// the data file when it changed the tables and returns true then, so that
// the window refills its lists.
class DataUpdates {
 public:
  virtual ~DataUpdates() = default;
  virtual bool UpdateWorldTime(DialogOwner owner) = 0;
  virtual bool ImportExchangeRates(DialogOwner owner) = 0;
  // At start, after the data file is loaded and before the lists are
  // filled: World Time for now, telling the user only of a failure, and
  // leaving the saving to the next save point.
  virtual void UpdateWorldTimeAtStart(DialogOwner owner) = 0;
  // At start, once the lists are filled. On the first start (`newSettings`)
  // the clock takes the system's own difference from GMT, and a data file
  // made just now from the shipped default has its places brought up to
  // date from the system's zones; a data file the user already had keeps
  // its places.
  virtual void AtFirstStart(DialogOwner owner, bool newSettings) = 0;
  // File > Update Exchange Rates: starts the fetch and returns at once. The
  // rates are set in one step when the whole answer has come, and the
  // window is told through `window`.
  virtual void UpdateExchangeRates(DialogOwner owner, UpdatesWindow& window) = 0;
  // The window is ready and about to show: the date of the rates in the
  // status line, and the automatic update after the first paint when the
  // settings ask for it.
  virtual void WindowReady(DialogOwner owner, UpdatesWindow& window) = 0;
  // The window closes: a running fetch ends at once and nothing of it is set.
  virtual void WindowClosing() = 0;
};

// Edit menu's Find Unit (Ctrl+K): a unit found by what people call it, or
// the answer to a typed question. Returns what the user chose, for the
// window to show as if chosen by hand; nothing when the dialog was closed
// without a choice.
class FindUnitCommand {
 public:
  virtual ~FindUnitCommand() = default;
  virtual std::optional<UnitChoice> RunFindUnit(DialogOwner owner) = 0;
};

struct MainWindowFeatures {
  EditingDialogs* editing = nullptr;
  PreferencesDialog* preferences = nullptr;
  TransferCommands* transfer = nullptr;
  DataUpdates* updates = nullptr;
  FindUnitCommand* find = nullptr;
};

}  // namespace tolvan
