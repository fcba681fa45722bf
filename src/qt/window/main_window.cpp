// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: controls of the template "Main", initialisation, close,
// the command table and the fixed widths.
#include "qt/window/main_window.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <optional>
#include <utility>

#include "core/data/data_file.h"
#include "core/engine/engine.h"
#include "core/platform/help_engine.h"
#include "core/platform/message_box.h"
#include "core/platform/screen_metrics.h"
#include "core/platform/timer_service.h"
#include "core/settings/profile_store.h"
#include "core/settings/setting_keys.h"
#include "core/window/commands.h"
#include "core/window/live_rules.h"
#include "core/window/status_tables.h"
#include "qt/platform/program_text.h"
#include "qt/platform/window_support.h"
#include "qt/resources/main_template.h"
#include "qt/resources/menu_resource.h"
#include "qt/resources/pictures.h"
#include "qt/window/calculator_display.h"
#include "qt/window/data_file_watcher.h"
#include "qt/window/window_geometry.h"

namespace tolvan {
namespace {

// What the window manager adds around the client area: the sizing border on
// both sides, and the caption with the borders above and below.
constexpr int FRAME_WIDTH = 8;
constexpr int FRAME_HEIGHT = 27;
constexpr int TEMPLATE_HEIGHT_UNITS = 142;

const char FIRST_RUN_NOTICE[] =
    "Tolvan includes a special Current Time function in the World Time category. To ensure that "
    "this function works accurately you must tell Tolvan if your system time varies from GMT "
    "(Greenwich Mean Time).\r\n\r\n"
    "UK Users - Don\u2019t forget that British Summer Time differs from GMT too!\r\n\r\n"
    "Click on OK to go to Preferences now and set up your time difference. Click on Cancel if you "
    "don\u2019t need to use a time difference.";

}  // namespace

MainWindow::MainWindow(MainWindowServices services, MainWindowFeatures features)
    : services_(services),
      features_(features),
      clock_(state_, controls_, services_),
      live_(state_, controls_, services_, clock_),
      selection_(state_, controls_, services_, live_, clock_),
      calculator_(state_, controls_, services_, live_, *this),
      clipboard_(state_, controls_, services_, live_),
      recent_(services_, selection_, *menuBar()),
      pictures_(std::make_unique<PictureCache>()) {
  BuildControls();
  ConnectControls();
}

MainWindow::~MainWindow() {
  // The engine and the data file outlive the window.
  services_.engine.recentPairListener = nullptr;
  services_.dataFile.StopSharing();
}

void MainWindow::BuildControls() {
  state_.wayland = services_.screen.Wayland();
  setWindowTitle(PROGRAM_NAME);
  // The template has a minimise box and no maximise box.
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  BuildMenuBar(*menuBar());
  for (const auto& [command, action] : MenuActionsById(*menuBar()))
    actions_.emplace(command, action);
  client_ = new MainClient(*this, this);
  setCentralWidget(client_);
  controls_.client = client_;
  status_ = std::make_unique<StatusLine>(state_, controls_, services_.help, *client_);
  status_->WatchMenus(*menuBar());

  auto makeEdit = [&](const char* name) {
    auto* e = new NotifyEdit(client_);
    e->setAccessibleName(name);
    e->SetSuppressFlag(live_.UpdatingSidesFlag());
    e->setFocusPolicy(Qt::ClickFocus);
    return e;
  };
  controls_.leftValue = makeEdit("Left value");
  controls_.rightValue = makeEdit("Right value");
  auto makeList = [&](const char* name) {
    auto* l = new ListBox(client_);
    l->setAccessibleName(name);
    l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->setFocusPolicy(Qt::ClickFocus);
    return l;
  };
  controls_.leftUnits = makeList("Left units");
  controls_.rightUnits = makeList("Right units");

  auto* display = new CalculatorDisplay(client_);
  display->setText("0");
  display->setAccessibleName("Calculator display");
  controls_.calculatorDisplay = display;
  size_t k = 0;
  for (const TemplateControl& c : MainTemplate()) {
    if (c.kind != ControlKind::KeyButton || k == keys_.size()) continue;
    auto* key = new PictureButton(c.id, *pictures_, client_);
    const QString name = QString::fromUtf8(CalculatorKeyName(c.id));
    key->setAccessibleName(name);
    key->setText(name);
    connect(key, &QAbstractButton::clicked, this, [this, id = c.id] { Command(id); });
    keys_[k++] = key;
  }
  controls_.checkCommand = [this](int c, bool on) {
    if (QAction* a = Action(c)) {
      a->setCheckable(true);
      a->setChecked(on);
    }
  };
  controls_.enableCommand = [this](int c, bool on) {
    if (QAction* a = Action(c)) a->setEnabled(on);
  };
  controls_.repaintPictures = [this] { client_->PicturesChanged(); };
}

void MainWindow::ConnectControls() {
  for (Side s : {Side::Left, Side::Right}) {
    NotifyEdit* e = controls_.Value(s);
    connect(e, &NotifyEdit::editUpdate, this, [this, s] { live_.EditUpdate(s); });
    connect(e, &NotifyEdit::editChange, this, [this, s] { live_.EditChange(s); });
    e->installEventFilter(this);
    ListBox* l = controls_.Units(s);
    const bool left = s == Side::Left;
    connect(l, &ListBox::userSelectionChanged, this,
            [this, left] { selection_.UnitChanged(left); });
    // Queued: Quick Edit refills the list, which must not happen inside the
    // list's own mouse handling.
    connect(
        l, &ListBox::userDoubleClicked, this, [this, left](int) { QuickEditFromList(left); },
        Qt::QueuedConnection);
  }
  if (QMenu* edit = MenuBarPopup(*menuBar(), 1)) {
    connect(edit, &QMenu::aboutToShow, this, [this] { clipboard_.UpdateEditMenu(); });
  }
  connect(menuBar(), &QMenuBar::triggered, this, [this](QAction* a) {
    bool ok = false;
    int c = a->data().toInt(&ok);
    if (ok) Command(c);
  });
}

QAction* MainWindow::Action(int command) const {
  // The menus are made once (the recent items only move within theirs): the
  // index made then finds a command's action without a walk of the menus.
  if (const auto it = actions_.find(command); it != actions_.end() && it->second) return it->second;
  return FindMenuAction(*menuBar(), command);
}

QAbstractButton* MainWindow::CalculatorKey(int command) const {
  for (QAbstractButton* k : keys_) {
    if (static_cast<PictureButton*>(k)->Command() == command) return k;
  }
  return nullptr;
}

int MainWindow::ClientWidth() const {
  return TrackingWidth(state_.calculatorShown, state_.layoutScale) - FRAME_WIDTH;
}

QRect MainWindow::StatusTextRect() const {
  const int s = state_.layoutScale;
  const int w = client_->width();
  const int h = client_->height();
  return QRect(QPoint(12, h - Scaled(21, s)), QPoint(w - 12 - 1, h - Scaled(5, s) - 1));
}

// The width is fixed by the layout. Under Wayland a maximised window must
// take the size the compositor gives it, or the compositor ends the program,
// and its title bar offers maximise whatever the window asks for: there the
// window sets only its least width and holds its width itself (resizeEvent).
void MainWindow::ApplyWidth() {
  if (!state_.wayland) {
    setFixedWidth(ClientWidth());
    return;
  }
  setMinimumWidth(ClientWidth());
  setMaximumWidth(QWIDGETSIZE_MAX);
  resize(ClientWidth(), height());
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (state_.wayland && width() != ClientWidth() &&
      !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
    resize(ClientWidth(), height());
  }
}

void MainWindow::ClientResized(int h) {
  const int s = state_.layoutScale;
  controls_.leftValue->setGeometry(DialogUnitRect(5, 25, 85, 15, s));
  controls_.rightValue->setGeometry(DialogUnitRect(115, 25, 85, 15, s));
  QRect l = DialogUnitRect(5, 46, 95, 72, s);
  QRect r = DialogUnitRect(115, 46, 95, 72, s);
  controls_.leftUnits->setGeometry(l.x(), l.y(), Scaled(168, s), h - Scaled(102, s));
  controls_.rightUnits->setGeometry(r.x(), r.y(), Scaled(168, s), h - Scaled(102, s));
  controls_.calculatorDisplay->setGeometry(
      DialogUnitRect(220, 28, 74, 10, s).adjusted(0, -3, 0, 3));
  for (QAbstractButton* key : keys_) {
    const TemplateControl* c = FindTemplateControl(static_cast<PictureButton*>(key)->Command());
    QRect place = DialogUnitRect(c->x, c->y, c->w, c->h, s);
    key->setGeometry(place.x(), place.y(), KEY_WIDTH, KEY_HEIGHT);
  }
  if (status_) status_->Place(StatusTextRect());
  client_->update();
}

void MainWindow::ClientClicked(QPoint at) {
  const PictureArea hit = PictureAt(at.x(), at.y(), state_.stripTop, state_.layoutScale);
  switch (hit.kind) {
    case PictureArea::Category:
      selection_.SelectCategory(hit.index, true);
      break;
    case PictureArea::Level:
      selection_.SelectLevel(hit.index, true);
      break;
    case PictureArea::Calculator:
      calculator_.PictureClicked(CalculatorPicture::Calculator);
      break;
    case PictureArea::LeftTransfer:
      calculator_.PictureClicked(CalculatorPicture::TransferLeft);
      break;
    case PictureArea::RightTransfer:
      calculator_.PictureClicked(CalculatorPicture::TransferRight);
      break;
    case PictureArea::None:
      break;
  }
}

// The frame around the status line is painted by the client, the text by
// the status line.
void MainWindow::PaintStatusLine(QPainter& painter) { status_->Paint(painter); }

void MainWindow::PointerMoved(QPoint at) { status_->PointerMoved(at); }

bool MainWindow::Initialise(const QFont& editFont, const QFont& listFont) {
  ProfileStore& ini = services_.settings;
  // 1. The calculator starts cleared.
  calculator_.ClearAll();
  // 2, 3. Layout scale and the top of the title-strip pictures.
  state_.layoutScale = LayoutScaleFromCharWidth(services_.screen.SystemAverageCharWidth());
  state_.stripTop = DialogY(18, state_.layoutScale) / 2 - 11;
  // 4, 5. Icon and caption.
  setWindowIcon(ProgramIcon());
  setWindowTitle(PROGRAM_NAME);
  // 6. Z order. Wayland keeps no window on top: there the command is greyed
  // and the setting kept as it was for another session.
  if (!state_.wayland) {
    SetTopmost(ReadSetting(ini, IntSetting::AlwaysOnTop) != 0);
  } else {
    state_.topmost = ReadSetting(ini, IntSetting::AlwaysOnTop) != 0;
    controls_.checkCommand(cmd::ALWAYS_ON_TOP, false);
    controls_.enableCommand(cmd::ALWAYS_ON_TOP, false);
  }
  // 7. Calculator shown or not.
  SetCalculatorShown(ReadSetting(ini, IntSetting::Calculator) != 0);
  // 8, 9. Level and view.
  state_.currentLevel = ReadStartUserLevel(ini);
  state_.currentCategory = ReadStartCategory(ini);
  selection_.ShowCategoryAndLevel();
  // 10. The editing lock.
  if (ReadSetting(ini, IntSetting::Edit) == 0) {
    for (int c : EditLockCommands()) controls_.enableCommand(c, false);
  }
  // 11. Display settings.
  state_.display = ReadDisplaySettings(ini);
  // 12, 13. Edit limits and fonts.
  selection_.ApplyEditLimits();
  controls_.leftUnits->setFont(listFont);
  controls_.rightUnits->setFont(listFont);
  controls_.leftValue->setFont(editFont);
  controls_.rightValue->setFont(editFont);
  controls_.calculatorDisplay->setFont(editFont);
  status_->SetFont(listFont);
  // 14, 15. Window place and size; the calculator keys are 26 × 22.
  PlaceWindow();
  // 16. Recently used conversions, and the engine's listener that fills them.
  recent_.Load();
  services_.engine.recentPairListener = [this](const std::string& from, const std::string& to,
                                               int level, Category view) {
    recent_.Add(from, to, level, view);
  };
  // 17. The clock.
  clock_.Start(true);
  // 18. The data file.
  ShareDataFile();
  if (!services_.dataFile.LoadAtStart(services_.data)) {
    services_.messages.Error("Unable to allocate memory");
    clock_.Stop();
    return false;
  }
  // World Time through summer time, when the settings ask for it.
  if (features_.updates && ReadSetting(ini, IntSetting::FollowDaylightSaving) == 1) {
    features_.updates->UpdateWorldTimeAtStart(Owner());
  }
  // 19. The lists.
  selection_.FillUnitLists("", "");
  dataWatcher_->Watch(services_.dataFile.Path());
  // 20. First run: the time difference, then the notice.
  const bool firstStart = ReadSetting(ini, IntSetting::SetTimeZone) == 999;
  if (firstStart) {
    const bool uk = services_.countryCode == 44;
    WriteSetting(ini, IntSetting::TimeOffsetOn, uk ? 0 : 1);
    WriteSetting(ini, IntSetting::OffsetToGMT, uk ? 60 : 0);
    WriteSetting(ini, IntSetting::SetTimeZone, 0);
    firstRunNoticeDue_ = true;
  }
  // Where the system knows better than those values: its own difference
  // from GMT, and the places of a data file made just now.
  if (features_.updates) features_.updates->AtFirstStart(Owner(), firstStart);
  // 21. The first tab stop takes the focus: the key "7" when the calculator
  // shows. Hidden, no control has the focus; typed digits still reach the
  // calculator.
  if (state_.calculatorShown) keys_[0]->setFocus(Qt::OtherFocusReason);
  // The date of the exchange rates, and their automatic update.
  if (features_.updates) features_.updates->WindowReady(Owner(), *this);
  return true;
}

void MainWindow::ShareDataFile() {
  DataFile& file = services_.dataFile;
  file.NameFileInMessages();
  // Another program's save is taken in, the selection kept where its units
  // still are; a command running meanwhile goes back to those tables.
  file.ShareWithOtherWriters(
      services_.data, {[this] { selection_.SaveUnitSelection(); }, [this] { DataFileReloaded(); }});
  dataWatcher_ = std::make_unique<DataFileWatcher>(
      [this] { return BusyForDataFile(); }, [this] { services_.dataFile.CheckForOtherWriters(); });
}

void MainWindow::DataFileReloaded() {
  tablesBeforeCommand_.Refresh(services_.data);
  selection_.FillUnitLists("", "");
  ReenterSourceSide(false);
}

bool MainWindow::BusyForDataFile() const {
  return closed_ || closing_ || tablesBeforeCommand_.Kept() ||
         QApplication::activeModalWidget() != nullptr ||
         QApplication::activePopupWidget() != nullptr;
}

void MainWindow::PlaceWindow() {
  const int s = state_.layoutScale;
  ApplyWidth();
  setMinimumHeight(MinimumTrackingHeight(s) - FRAME_HEIGHT);
  resize(ClientWidth(), DialogY(TEMPLATE_HEIGHT_UNITS, s) + menuBar()->sizeHint().height());
  ProfileStore& ini = services_.settings;
  const int x = ReadSetting(ini, IntSetting::X);
  const int y = ReadSetting(ini, IntSetting::Y);
  const int h = ReadSetting(ini, IntSetting::H);
  const ScreenSize screen = services_.screen.Screen();
  if ((x == -1 && y == -1 && h == -1) || x > screen.width - 25 || y > screen.height - 25) {
    move(screen.width / 2 - width() / 2, screen.height / 2 - height() / 2);
  } else {
    // "H" is the outer height, caption and borders included. The platform
    // keeps a window within the screen's height and its sizing borders, so
    // a stored height beyond that (or beyond any screen) asks for no more.
    const int lowest = MinimumTrackingHeight(s);
    const int highest = std::max(lowest, screen.height + FRAME_WIDTH);
    resize(ClientWidth(), std::clamp(h, lowest, highest) - FRAME_HEIGHT);
    // The stored place may have been made on a screen that is gone now or
    // at another scale: the whole window stays on a screen there is.
    const Point place = KeepOnScreens({x, y, width() + FRAME_WIDTH, height() + FRAME_HEIGHT},
                                      services_.screen.Screens());
    move(place.x, place.y);
  }
}

void MainWindow::SetTopmost(bool on) {
  state_.topmost = on;
  const bool visible = isVisible();
  // Changing the flag re-creates the window, and the edit that had the
  // focus would take it back with all its text selected: the focus, the
  // caret and the selection are kept as they were, until the user acts.
  QWidget* focus = focusWidget();
  if (auto* edit = qobject_cast<QLineEdit*>(focus)) {
    keptEdit_ = KeptEdit{edit, edit->cursorPosition(), edit->selectionStart(),
                         int(edit->selectedText().size())};
  }
  setWindowFlag(Qt::WindowStaysOnTopHint, on);
  if (visible) show();
  if (focus) focus->setFocus(Qt::OtherFocusReason);
  RestoreKeptEdit();
  controls_.checkCommand(cmd::ALWAYS_ON_TOP, on);
}

void MainWindow::RestoreKeptEdit() {
  if (!keptEdit_) return;
  QLineEdit* edit = keptEdit_->edit;
  const KeptEdit& k = *keptEdit_;
  if (k.selectionStart >= 0 && k.selectionLength > 0) {
    // The caret stays at the end of the selection it was at.
    if (k.caret == k.selectionStart) {
      edit->setSelection(k.selectionStart + k.selectionLength, -k.selectionLength);
    } else {
      edit->setSelection(k.selectionStart, k.selectionLength);
    }
  } else {
    edit->deselect();
    edit->setCursorPosition(k.caret);
  }
}

void MainWindow::SetCalculatorShown(bool shown) {
  state_.calculatorShown = shown;
  controls_.checkCommand(cmd::CALCULATOR, shown);
  // Hidden keys and display are out of the keyboard's and the screen
  // reader's way; the keys still act through their commands. A key that
  // had the focus leaves no control with it.
  for (QAbstractButton* key : keys_) key->setVisible(shown);
  controls_.calculatorDisplay->setVisible(shown);
  QWidget* f = QApplication::focusWidget();
  if (f != nullptr && f->window() == this && !f->isVisible()) f->clearFocus();
  ApplyWidth();
  client_->PicturesChanged();
}

bool MainWindow::ShowFirstRunNoticeIfDue() {
  if (!firstRunNoticeDue_) return false;
  firstRunNoticeDue_ = false;
  FirstRunNotice();
  return true;
}

void MainWindow::FirstRunNotice() {
  MessageRequest box{FIRST_RUN_NOTICE, "Setting Up Current Time", MsgIcon::None,
                     MsgButtons::OkCancel};
  if (services_.messages.Show(box) != MsgAnswer::Ok) return;
  if (features_.preferences) features_.preferences->RunPreferences(Owner());
  ReadDisplaySettingsAgain();
  ReenterSourceSide(true, false);
}

void MainWindow::ReadDisplaySettingsAgain() {
  state_.display = ReadDisplaySettings(services_.settings);
}

void MainWindow::ReenterSourceSide(bool keepCaret, bool listsCount) {
  // The window's own focus child: right after a dialog the window may not be
  // active again yet, but it remembers which control had the focus.
  QWidget* focus = focusWidget();
  const bool change = state_.display.changeSelectedUnit != 0;
  Side source = Side::Left;
  if (focus == controls_.rightValue) source = Side::Right;
  if (listsCount &&
      ((focus == controls_.rightUnits && change) || (focus == controls_.leftUnits && !change))) {
    source = Side::Right;
  }
  // The caret's place comes from the right edit when it has the focus, else
  // from the left one.
  NotifyEdit* caretEdit =
      focus == controls_.rightValue ? controls_.rightValue : controls_.leftValue;
  int p = caretEdit->hasSelectedText()
              ? caretEdit->selectionStart() + int(caretEdit->selectedText().size())
              : caretEdit->cursorPosition();
  live_.WriteTyped(source, live_.Text(source));
  NotifyEdit* edit = controls_.Value(source);
  if (keepCaret) {
    edit->setCursorPosition(
        CaretAfterCheck(p, state_.display.commas != 0, int(edit->text().size())));
  }
}

// The commands of the features the program gave the window, with what the
// window does around each. False when the command is none of them.
bool MainWindow::RunFeatureCommand(int command) {
  // While a fetch of exchange rates runs, nothing that changes the tables.
  if (tableCommandsHeld_) {
    const std::span<const int> lock = EditLockCommands();
    if (command == cmd::PREFERENCES || std::find(lock.begin(), lock.end(), command) != lock.end())
      return true;
  }
  const auto keep = tablesBeforeCommand_.Keep(services_.data);
  EditingDialogs* editing = features_.editing;
  TransferCommands* transfer = features_.transfer;
  switch (command) {
    case cmd::NEW_CONVERSION:
    case cmd::EDIT_CONVERSION:
    case cmd::DELETE_CONVERSION: {
      if (!editing) return true;
      const WizardAction action = command == cmd::NEW_CONVERSION    ? WizardAction::Add
                                  : command == cmd::EDIT_CONVERSION ? WizardAction::Edit
                                                                    : WizardAction::Delete;
      selection_.SaveUnitSelection();
      editing->RunWizard(action, Owner());
      selection_.FillUnitLists("", "");
      ReenterSourceSide(false);
      return true;
    }
    case cmd::QUICK_EDIT:
    case cmd::EDIT_USER_LEVELS: {
      if (!editing) return true;
      selection_.SaveUnitSelection();
      // A save point; Cancel then puts back the tables kept in memory, which
      // also holds when the save failed (the user has been told).
      const bool saved = services_.dataFile.SaveConversionData(services_.data);
      if (!saved && services_.dataFile.SaveCancelled()) return true;  // the user stopped waiting
      const int result = command == cmd::QUICK_EDIT ? editing->RunQuickEdit(Owner())
                                                    : editing->RunEditUserLevels(Owner());
      if (result == 0) tablesBeforeCommand_.PutBack(services_.data);
      selection_.FillUnitLists("", "");
      if (command == cmd::QUICK_EDIT) ReenterSourceSide(false);
      return true;
    }
    case cmd::ABOUT:
      if (editing) editing->RunAbout(Owner());
      return true;
    case cmd::PREFERENCES:
      if (!features_.preferences) return true;
      features_.preferences->RunPreferences(Owner());
      ReadDisplaySettingsAgain();
      ReenterSourceSide(true);
      return true;
    case cmd::IMPORT:
    case cmd::IMPORT_USER_LEVELS: {
      if (!transfer) return true;
      const bool changed =
          command == cmd::IMPORT ? transfer->Import(Owner()) : transfer->ImportUserLevels(Owner());
      if (changed) selection_.FillUnitLists("", "");
      return true;
    }
    case cmd::EXPORT:
      if (transfer) transfer->Export(Owner());
      return true;
    case cmd::EXPORT_USER_LEVELS:
      if (transfer) transfer->ExportUserLevels(Owner());
      return true;
    case cmd::FIND_UNIT: {
      if (!features_.find) return true;
      const std::optional<UnitChoice> choice = features_.find->RunFindUnit(Owner());
      // A window closed meanwhile (a stop signal) has saved: it shows nothing more.
      if (choice && !closed_) selection_.ApplyChoice(*choice);
      return true;
    }
    case cmd::IMPORT_EXCHANGE_RATES:
    case cmd::UPDATE_WORLD_TIME: {
      DataUpdates* updates = features_.updates;
      if (!updates) return true;
      selection_.SaveUnitSelection();
      const bool changed = command == cmd::IMPORT_EXCHANGE_RATES
                               ? updates->ImportExchangeRates(Owner())
                               : updates->UpdateWorldTime(Owner());
      if (changed) {
        selection_.FillUnitLists("", "");
        ReenterSourceSide(false);
      }
      return true;
    }
    case cmd::UPDATE_EXCHANGE_RATES:
      if (features_.updates) {
        selection_.SaveUnitSelection();
        features_.updates->UpdateExchangeRates(Owner(), *this);
      }
      return true;
    default:
      return false;
  }
}

void MainWindow::QuickEditFromList(bool leftList) {
  state_.lastListChanged = leftList ? 1 : 0;
  if (!features_.editing || tableCommandsHeld_) return;
  selection_.SaveUnitSelection();
  // No save point here; Cancel puts the tables back as from the menu.
  const auto keep = tablesBeforeCommand_.Keep(services_.data);
  if (features_.editing->RunQuickEdit(Owner()) == 0) tablesBeforeCommand_.PutBack(services_.data);
  selection_.FillUnitLists("", "");
  ReenterSourceSide(false);
}

void MainWindow::ContextHelp(int) { services_.help.ShowTopic(state_.helpContext); }

bool MainWindow::TablesBusy() const {
  return tablesBeforeCommand_.Kept() || QApplication::activeModalWidget() != nullptr;
}

void MainWindow::HoldTableCommands(bool on) {
  if (on == tableCommandsHeld_) return;
  tableCommandsHeld_ = on;
  if (on) {
    // Those the editing lock grayed stay gray afterwards.
    heldCommands_.clear();
    for (int c : EditLockCommands()) {
      if (QAction* a = Action(c); a && a->isEnabled()) heldCommands_.push_back(c);
    }
    heldCommands_.push_back(cmd::PREFERENCES);
    for (int c : heldCommands_) controls_.enableCommand(c, false);
  } else {
    for (int c : heldCommands_) controls_.enableCommand(c, true);
    heldCommands_.clear();
  }
}

void MainWindow::TablesChanged() {
  selection_.FillUnitLists("", "");
  ReenterSourceSide(false);
}

void MainWindow::ShowStatus(int text, int resting) {
  status_->SetResting(resting);
  status_->Show(text);
}

void MainWindow::SetStatusAddition(int text, const std::string& addition) {
  status_->SetAddition(text, QString::fromStdString(addition));
}

QWidget& MainWindow::PaintedWidget() { return *client_; }

void MainWindow::Accelerator(int command) {
  switch (command) {
    case cmd::COPY_LEFT:
    case cmd::COPY_RIGHT:
    case cmd::PASTE_LEFT:
    case cmd::PASTE_RIGHT:
      // Decided by the state at the moment of the key press.
      if (!clipboard_.Allowed(command)) return;
      break;
    default:
      if (QAction* a = Action(command); a && !a->isEnabled()) return;
  }
  Command(command);
}

void MainWindow::Command(int command) {
  if (command >= cmd::CALC_FIRST && command <= cmd::CALC_LAST) {
    calculator_.Key(command);
    return;
  }
  if (command >= cmd::CATEGORY_FIRST && command <= cmd::CATEGORY_ALL) {
    selection_.SelectCategory(command - cmd::CATEGORY_FIRST);
    return;
  }
  if (command >= cmd::LEVEL_FIRST && command <= cmd::LEVEL_LAST) {
    selection_.SelectLevel(command - cmd::LEVEL_FIRST);
    return;
  }
  if (command >= cmd::RECENT_FIRST && command <= cmd::RECENT_LAST) {
    recent_.Choose(command - cmd::RECENT_FIRST);
    return;
  }
  switch (command) {
    case cmd::CLOSE:
    case cmd::EXIT:
      close();
      return;
    case cmd::FOCUS_NEXT:
    case cmd::FOCUS_PREVIOUS:
      selection_.MoveFocus(command == cmd::FOCUS_NEXT);
      return;
    case cmd::CALCULATOR:
      calculator_.ToggleFromMenu();
      return;
    case cmd::COPY_LEFT:
    case cmd::COPY_RIGHT:
      clipboard_.Copy(command == cmd::COPY_LEFT ? Side::Left : Side::Right);
      return;
    case cmd::PASTE_LEFT:
    case cmd::PASTE_RIGHT:
      clipboard_.Paste(command == cmd::PASTE_LEFT ? Side::Left : Side::Right);
      return;
    case cmd::SHOW_FULL_LEFT:
    case cmd::SHOW_FULL_RIGHT:
      clipboard_.ShowFullNumber(command == cmd::SHOW_FULL_LEFT ? Side::Left : Side::Right, *this);
      return;
    case cmd::ALWAYS_ON_TOP:
      if (!state_.wayland) SetTopmost(!state_.topmost);
      return;
    case cmd::CONTEXT_HELP:
      status_->ContextHelpCommand();
      return;
    default:
      if (status_->HelpMenuCommand(command)) return;
      RunFeatureCommand(command);
      return;
  }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  const bool valueEdit = watched == controls_.leftValue || watched == controls_.rightValue;
  if (valueEdit && keptEdit_) {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::MouseButtonPress:
        keptEdit_.reset();  // the user acts: the usual rules again
        break;
      case QEvent::FocusOut: {
        // Losing the focus with the window (as it is re-created) keeps it.
        const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
        if (why == Qt::TabFocusReason || why == Qt::BacktabFocusReason ||
            why == Qt::MouseFocusReason || why == Qt::ShortcutFocusReason) {
          keptEdit_.reset();
        }
        break;
      }
      case QEvent::FocusIn:
        // Back after Always On Top re-created the window: as it was.
        if (keptEdit_->edit == watched &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::TabFocusReason &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::BacktabFocusReason) {
          const bool result = QMainWindow::eventFilter(watched, event);
          RestoreKeptEdit();
          return result;
        }
        keptEdit_.reset();
        break;
      default:
        break;
    }
  }
  if (event->type() == QEvent::FocusIn && valueEdit) {
    static_cast<QLineEdit*>(watched)->selectAll();
  }
  return QMainWindow::eventFilter(watched, event);
}

// The window has no maximised state (its width is fixed by its layout): a
// maximise that a window manager or a Wayland title bar offers anyway is
// undone, and the window goes back to its size.
void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized)) {
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (windowState() & Qt::WindowMaximized) {
            setWindowState(windowState() & ~Qt::WindowMaximized);
          }
        },
        Qt::QueuedConnection);
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (closed_) {
    event->accept();
    return;
  }
  if (closing_) {  // a second close while the first one's save waits
    event->ignore();
    return;
  }
  // A fetch still running ends here, with nothing of it set.
  if (features_.updates) features_.updates->WindowClosing();
  ProfileStore& ini = services_.settings;
  // Every setting the close changes, the selection and the recent list reach
  // the file together, in one replacement when `once` ends.
  std::optional<ProfileStore::Batch> once(std::in_place, ini);
  WriteSetting(ini, IntSetting::AlwaysOnTop, state_.topmost ? 1 : 0);
  WriteSetting(ini, IntSetting::Calculator, state_.calculatorShown ? 1 : 0);
  WriteSetting(ini, IntSetting::CurrentCategory, state_.currentCategory + 1);
  WriteSetting(ini, IntSetting::UserLevel, state_.currentLevel + 1);
  WriteSetting(ini, IntSetting::CurrencyDec, state_.display.currencyDecimals);
  WriteSetting(ini, IntSetting::CurrencyZero, state_.display.currencyZeroCut);
  WriteSetting(ini, IntSetting::GeneralDec, state_.display.generalDecimals);
  WriteSetting(ini, IntSetting::GeneralZero, state_.display.generalZeroCut);
  QAction* lock = Action(cmd::NEW_CONVERSION);
  WriteSetting(ini, IntSetting::Edit, lock && !lock->isEnabled() ? 0 : 1);
  if (!isMinimized()) {
    WriteSetting(ini, IntSetting::X, pos().x());
    WriteSetting(ini, IntSetting::Y, pos().y());
    WriteSetting(ini, IntSetting::H, height() + FRAME_HEIGHT);
  }
  selection_.SaveUnitSelection();
  recent_.Save();
  once.reset();
  services_.timers.Stop(MAIN_WINDOW, SETTINGS_TIMER);
  std::optional<ConversionData> running;
  if (tablesBeforeCommand_.Kept()) {
    running = services_.data;
    tablesBeforeCommand_.PutBack(services_.data);
  }
  closing_ = true;
  const bool saved = services_.dataFile.SaveConversionDataIfChanged(services_.data);
  closing_ = false;
  if (!saved && services_.dataFile.SaveCancelled()) {
    // The user stopped waiting for another program: the window stays open,
    // with the command that was running still on its own tables.
    if (running) services_.data = std::move(*running);
    event->ignore();
    return;
  }
  if (dataWatcher_) dataWatcher_->Stop();
  clock_.Stop();
  services_.help.Quit();
  closed_ = true;
  event->accept();
  emit Finished();
}

}  // namespace tolvan
