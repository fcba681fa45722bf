// The main window: controls of the template "Main", initialisation, close,
// the command table and the fixed widths.
#include "mainwin/main_window.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QMenuBar>
#include <algorithm>

#include "data/data_file.h"
#include "engine/engine.h"
#include "mainwin/main_client.h"
#include "platform/api/help_engine.h"
#include "platform/api/message_box.h"
#include "platform/api/screen_metrics.h"
#include "platform/api/timer_service.h"
#include "platform/qt/program_text.h"
#include "platform/qt/window_support.h"
#include "resources/menu_resource.h"
#include "resources/pictures.h"
#include "settings/store/profile_store.h"
#include "settings/store/setting_keys.h"

namespace tolvan {
namespace {

// What the window manager adds around the client area: the sizing border on
// both sides, and the caption with the borders above and below.
constexpr int FRAME_WIDTH = 8;
constexpr int FRAME_HEIGHT = 27;
constexpr int TEMPLATE_HEIGHT_UNITS = 142;

struct KeySpec {
  int command;
  int x, y;  // template place, dialog units
  const char* label;
};
// The order matters: the table index is also the index in keys_, and entry 0, the "7", gets the
// first focus. Columns are 18 dialog units apart and rows 15. Digit commands are 1010 plus the
// digit.
constexpr KeySpec KEYS[20] = {
    {1017, 223, 47, "7"},    {1018, 241, 47, "8"},  {1019, 259, 47, "9"},   {1020, 277, 47, "÷"},
    {1014, 223, 62, "4"},    {1015, 241, 62, "5"},  {1016, 259, 62, "6"},   {1021, 277, 62, "×"},
    {1011, 223, 77, "1"},    {1012, 241, 77, "2"},  {1013, 259, 77, "3"},   {1022, 277, 77, "−"},
    {1010, 223, 92, "0"},    {1024, 241, 92, "."},  {1025, 259, 92, "±"},   {1023, 277, 92, "+"},
    {1029, 223, 107, "Off"}, {1026, 241, 107, "C"}, {1027, 259, 107, "CE"}, {1028, 277, 107, "="},
};

const char FIRST_RUN_NOTICE[] =
    "Tolvan includes a special Current Time function in the World Time category. To ensure that "
    "this function works accurately you must tell Tolvan if your system time varies from GMT "
    "(Greenwich Mean Time).\r\n\r\n"
    "UK Users - Don\u2019t forget that British Summer Time differs from GMT too!\r\n\r\n"
    "Click on OK to go to Preferences now and set up your time difference. Click on Cancel if you "
    "don\u2019t need to use a time difference.";

}  // namespace

// live_ is given clock_, and selection_ is given both, so the class must declare them in this
// order: C++ initialises members by declaration, not by this list. pictures_ has to exist before
// BuildControls, whose keys keep a reference to it.
MainWindow::MainWindow(MainWindowServices services, MainWindowHooks hooks)
    : services_(services),
      hooks_(std::move(hooks)),
      clock_(state_, controls_, services_),
      live_(state_, controls_, services_, clock_),
      selection_(state_, controls_, services_, live_, clock_),
      pictures_(std::make_unique<PictureCache>()) {
  BuildControls();
  ConnectControls();
}

MainWindow::~MainWindow() = default;

// Creates the controls as children of client_, which deletes them, and fills controls_, through
// which the helper objects reach them. Fonts, limits and positions come later, from Initialise and
// LayoutClient.
void MainWindow::BuildControls() {
  setWindowTitle(PROGRAM_NAME);
  BuildMenuBar(*menuBar());
  client_ = new MainClient(*this);
  setCentralWidget(client_);
  controls_.client = client_;

  auto makeEdit = [&](const char* name) {
    auto* e = new NotifyEdit(client_);
    e->setAccessibleName(name);
    e->SetSuppressFlag(live_.UpdatingSidesFlag());
    // Click focus keeps the edits and lists out of Qt's Tab chain; moving between them is left to
    // selection_.MoveFocus, reached by the two focus commands.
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

  controls_.calculatorDisplay = new QLabel("0", client_);
  controls_.calculatorDisplay->setAccessibleName("Calculator display");
  controls_.calculatorDisplay->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  for (int i = 0; i < 20; ++i) {
    auto* key = new PictureButton(KEYS[i].command, *pictures_, client_);
    key->setAccessibleName(QString::fromUtf8(KEYS[i].label));
    key->setText(QString::fromUtf8(KEYS[i].label));
    connect(key, &QAbstractButton::clicked, this, [this, c = KEYS[i].command] { Command(c); });
    keys_[i] = key;
  }
  // These callbacks let the helpers change menu items without knowing the menu. A command that has
  // no menu item is passed over.
  controls_.checkCommand = [this](int c, bool on) {
    if (QAction* a = Action(c)) {
      // Must come first: Qt ignores setChecked on an action that is not checkable.
      a->setCheckable(true);
      a->setChecked(on);
    }
  };
  controls_.enableCommand = [this](int c, bool on) {
    if (QAction* a = Action(c)) a->setEnabled(on);
  };
  controls_.repaintPictures = [this] { client_->update(); };
}

void MainWindow::ConnectControls() {
  for (Side s : {Side::Left, Side::Right}) {
    NotifyEdit* e = controls_.Value(s);
    connect(e, &NotifyEdit::editUpdate, this, [this, s] { live_.EditUpdate(s); });
    connect(e, &NotifyEdit::editChange, this, [this, s] { live_.EditChange(s); });
    // Routes the edit's focus events through eventFilter, which selects its text.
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
  // One connection serves the whole menu bar; an action whose data is not a number is ignored.
  connect(menuBar(), &QMenuBar::triggered, this, [this](QAction* a) {
    bool ok = false;
    int c = a->data().toInt(&ok);
    if (ok) Command(c);
  });
}

QAction* MainWindow::Action(int command) const { return FindMenuAction(*menuBar(), command); }

QAbstractButton* MainWindow::CalculatorKey(int command) const {
  for (QAbstractButton* k : keys_) {
    if (static_cast<PictureButton*>(k)->Command() == command) return k;
  }
  return nullptr;
}

// The client width is the outer width less the frame: at scale 100 it is 534 - 8 = 526 with the
// calculator and 384 - 8 = 376 without.
int MainWindow::ClientWidth() const {
  return TrackingWidth(state_.calculatorShown, state_.layoutScale) - FRAME_WIDTH;
}

QRect MainWindow::StatusTextRect() const {
  const int s = state_.layoutScale;
  const int w = client_->width();
  const int h = client_->height();
  // This QRect form includes both corner points, hence the -1. For a width of 376 the text runs
  // from column 12 to 363, leaving 12 pixels free on either side.
  return QRect(QPoint(12, h - Scaled(21, s)), QPoint(w - 12 - 1, h - Scaled(5, s) - 1));
}

void MainWindow::ApplyWidth() { setFixedWidth(ClientWidth()); }

void MainWindow::LayoutClient(int h) {
  const int s = state_.layoutScale;
  controls_.leftValue->setGeometry(DialogUnitRect(5, 25, 85, 15, s));
  controls_.rightValue->setGeometry(DialogUnitRect(115, 25, 85, 15, s));
  QRect l = DialogUnitRect(5, 46, 95, 72, s);
  QRect r = DialogUnitRect(115, 46, 95, 72, s);
  // Only the lists take up extra window height; the other controls keep their place and size for a
  // given scale.
  controls_.leftUnits->setGeometry(l.x(), l.y(), Scaled(168, s), h - Scaled(102, s));
  controls_.rightUnits->setGeometry(r.x(), r.y(), Scaled(168, s), h - Scaled(102, s));
  controls_.calculatorDisplay->setGeometry(
      DialogUnitRect(220, 28, 74, 10, s).adjusted(0, -3, 0, 3));
  for (int i = 0; i < 20; ++i) {
    QRect k = DialogUnitRect(KEYS[i].x, KEYS[i].y, 14, 13, s);
    // The places follow the scale but the size does not, because the key pictures are drawn
    // unscaled.
    keys_[i]->setGeometry(k.x(), k.y(), 26, 22);
  }
  client_->update();
}

// The numbered order matters: the scale is needed by every later size, level and category by the
// list fill, and the data by the lists. Returns false only when the data cannot be loaded; the
// caller must then not run the window.
bool MainWindow::Initialise(const QFont& editFont, const QFont& listFont) {
  ProfileStore& ini = services_.settings;
  // 1. The calculator starts cleared.
  controls_.calculatorDisplay->setText("0");
  if (hooks_.calculatorClear) hooks_.calculatorClear();
  // 2, 3. Layout scale and the top of the title-strip pictures.
  state_.layoutScale = LayoutScaleFromCharWidth(services_.screen.SystemAverageCharWidth());
  // Centres the 22-pixel pictures in a strip 18 dialog units high; if that came to 36 pixels, the
  // top would be 18 - 11 = 7.
  state_.stripTop = DialogY(18, state_.layoutScale) / 2 - 11;
  // 4, 5. Icon and caption.
  setWindowIcon(ProgramIcon());
  setWindowTitle(PROGRAM_NAME);
  // 6. Z order.
  SetTopmost(ReadSetting(ini, IntSetting::AlwaysOnTop) != 0);
  // 7. Calculator shown or not.
  state_.calculatorShown = ReadSetting(ini, IntSetting::Calculator) != 0;
  controls_.checkCommand(cmd::CALCULATOR, state_.calculatorShown);
  // 8, 9. Level and view.
  state_.currentLevel = ReadStartUserLevel(ini);
  state_.currentCategory = ReadStartCategory(ini);
  selection_.ShowCategoryAndLevel();
  // 10. The editing lock.
  if (ReadSetting(ini, IntSetting::Edit) == 0) {
    // The lock is held in the menu items themselves; closeEvent reads it back from the New
    // Conversion item.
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
  // 14, 15. Window place and size; the calculator keys are 26 × 22.
  PlaceWindow();
  // 16. Recently used conversions arrive with their menu.
  // 17. The clock.
  clock_.Start(true);
  // 18. The data file.
  if (!services_.dataFile.LoadConversionData(services_.data)) {
    services_.messages.Error("Unable to allocate memory");
    // The clock is already running at this point and has to be stopped before giving up.
    clock_.Stop();
    return false;
  }
  // 19. The lists.
  selection_.FillUnitLists("", "");
  // 20. First run: the time difference, then the notice.
  if (ReadSetting(ini, IntSetting::SetTimeZone) == 999) {
    const bool uk = services_.countryCode == 44;
    WriteSetting(ini, IntSetting::TimeOffsetOn, uk ? 0 : 1);
    WriteSetting(ini, IntSetting::OffsetToGMT, uk ? 60 : 0);
    WriteSetting(ini, IntSetting::SetTimeZone, 0);
    firstRunNoticeDue_ = true;
  }
  // 21. The first tab stop takes the focus: the key "7".
  keys_[0]->setFocus(Qt::OtherFocusReason);
  return true;
}

void MainWindow::PlaceWindow() {
  const int s = state_.layoutScale;
  ApplyWidth();
  setMinimumHeight(MinimumTrackingHeight(s) - FRAME_HEIGHT);
  // Gives the default size before the place is chosen, since centring below uses the window's
  // width and height.
  resize(ClientWidth(), DialogY(TEMPLATE_HEIGHT_UNITS, s) + menuBar()->sizeHint().height());
  ProfileStore& ini = services_.settings;
  const int x = ReadSetting(ini, IntSetting::X);
  const int y = ReadSetting(ini, IntSetting::Y);
  const int h = ReadSetting(ini, IntSetting::H);
  const ScreenSize screen = services_.screen.Screen();
  // Three values of -1 mean that no place is stored. A place less than 25 pixels from the right or
  // bottom edge, or beyond it, is dropped as well: on a screen 1024 wide, x = 1000 exceeds 999 and
  // the window is centred.
  if ((x == -1 && y == -1 && h == -1) || x > screen.width - 25 || y > screen.height - 25) {
    move(screen.width / 2 - width() / 2, screen.height / 2 - height() / 2);
  } else {
    // "H" is the outer height, caption and borders included. The platform
    // keeps a window within the screen's height and its sizing borders, so
    // a stored height beyond that (or beyond any screen) asks for no more.
    const int lowest = MinimumTrackingHeight(s);
    // The max keeps the bounds in order, as std::clamp is undefined when the upper is below the
    // lower. At scale 100 on a screen 768 high the range is 273 to 776, so a stored 2000 gives a
    // client height of 776 - 27 = 749.
    const int highest = std::max(lowest, screen.height + FRAME_WIDTH);
    move(x, y);
    resize(ClientWidth(), std::clamp(h, lowest, highest) - FRAME_HEIGHT);
  }
}

void MainWindow::SetTopmost(bool on) {
  state_.topmost = on;
  // Changing a window flag hides a visible window in Qt, so the state is taken beforehand and the
  // window shown again. During Initialise a window not yet visible stays hidden.
  const bool visible = isVisible();
  setWindowFlag(Qt::WindowStaysOnTopHint, on);
  if (visible) show();
  controls_.checkCommand(cmd::ALWAYS_ON_TOP, on);
}

void MainWindow::SetCalculatorShown(bool shown) {
  state_.calculatorShown = shown;
  controls_.checkCommand(cmd::CALCULATOR, shown);
  ApplyWidth();
  client_->update();
}

bool MainWindow::ShowFirstRunNoticeIfDue() {
  if (!firstRunNoticeDue_) return false;
  // Cleared before the box opens, so that a call made while the box is up cannot show it again.
  firstRunNoticeDue_ = false;
  FirstRunNotice();
  return true;
}

void MainWindow::FirstRunNotice() {
  MessageRequest box{FIRST_RUN_NOTICE, "Setting Up Current Time", MsgIcon::None,
                     MsgButtons::OkCancel};
  if (services_.messages.Show(box) != MsgAnswer::Ok) return;
  if (hooks_.firstRunPreferences) hooks_.firstRunPreferences();
  // The preferences may have changed decimals or separators, so the settings are read again before
  // the source text is converted anew.
  ReadDisplaySettingsAgain();
  ReenterSourceSide(true, false);
}

void MainWindow::ReadDisplaySettingsAgain() {
  state_.display = ReadDisplaySettings(services_.settings);
}

// Writes the source side's own text again as if typed, so that the other side is worked out anew
// after a change of data or settings. The source is the left side unless the focus says otherwise.
void MainWindow::ReenterSourceSide(bool keepCaret, bool listsCount) {
  QWidget* focus = QApplication::focusWidget();
  const bool change = state_.display.changeSelectedUnit != 0;
  Side source = Side::Left;
  if (focus == controls_.rightValue) source = Side::Right;
  // A focused list counts as well: with changeSelectedUnit on, the right list makes the right side
  // the source; with it off, the left list does, because the value opposite the changed unit is
  // then the one kept.
  if (listsCount &&
      ((focus == controls_.rightUnits && change) || (focus == controls_.leftUnits && !change))) {
    source = Side::Right;
  }
  // The caret's place comes from the right edit when it has the focus, else
  // from the left one.
  NotifyEdit* caretEdit =
      focus == controls_.rightValue ? controls_.rightValue : controls_.leftValue;
  // Uses the end of a selection, worked out from its start and length, otherwise the plain caret
  // position.
  int p = caretEdit->hasSelectedText()
              ? caretEdit->selectionStart() + int(caretEdit->selectedText().size())
              : caretEdit->cursorPosition();
  // Makes room for the separators about to be added: a caret at 7 after "1234567" moves to 7 + 2 =
  // 9, the end of "1,234,567". The min below stops it at the end of a shorter text.
  if (state_.display.commas) p += p / 3;
  live_.WriteTyped(source, live_.Text(source));
  NotifyEdit* edit = controls_.Value(source);
  if (keepCaret) edit->setCursorPosition(std::min(p, int(edit->text().size())));
}

void MainWindow::RunDialogCommand(int command) {
  auto hook = hooks_.dialogs.find(command);
  if (hook == hooks_.dialogs.end() || !hook->second) return;  // arrives later
  switch (command) {
    case cmd::NEW_CONVERSION:
    case cmd::EDIT_CONVERSION:
    case cmd::DELETE_CONVERSION:
      // Saved first because FillUnitLists with empty names falls back on the remembered pair;
      // otherwise the refill could select an older one.
      selection_.SaveUnitSelection();
      hook->second();
      selection_.FillUnitLists("", "");
      ReenterSourceSide(false);
      break;
    case cmd::QUICK_EDIT:
    case cmd::EDIT_USER_LEVELS: {
      selection_.SaveUnitSelection();
      // Writes the data before the dialog can touch it. A result of 0 then loads this copy again
      // and so drops the dialog's changes from memory; with the save left out, earlier unsaved
      // changes would go too.
      services_.dataFile.SaveConversionData(services_.data);
      if (hook->second() == 0) services_.dataFile.LoadConversionData(services_.data);
      selection_.FillUnitLists("", "");
      if (command == cmd::QUICK_EDIT) ReenterSourceSide(false);
      break;
    }
    case cmd::PREFERENCES:
      hook->second();
      ReadDisplaySettingsAgain();
      ReenterSourceSide(true);
      break;
    default:
      hook->second();
      break;
  }
}

void MainWindow::QuickEditFromList(bool leftList) {
  // Recorded even when no hook is set: 1 stands for the left list, 0 for the right.
  state_.lastListChanged = leftList ? 1 : 0;
  if (!hooks_.quickEditFromList) return;
  selection_.SaveUnitSelection();
  hooks_.quickEditFromList();
  selection_.FillUnitLists("", "");
  ReenterSourceSide(false);
}

void MainWindow::Accelerator(int command) {
  // Command does not look at the menu state, so a shortcut for a disabled item must be stopped
  // here. Commands without a menu item go through.
  if (QAction* a = Action(command); a && !a->isEnabled()) return;
  Command(command);
}

// The single entry for menu, keys and shortcuts. Number ranges are tested first, then the window's
// own commands, and what is left goes to the hook tables. A command that nobody handles does
// nothing.
void MainWindow::Command(int command) {
  if (command >= cmd::DIGIT_0 && command <= cmd::DIGIT_9) {
    state_.helpContext = 9;
    QWidget* focus = QApplication::focusWidget();
    // A digit goes into the value edit that has the focus; only without one does it reach the
    // calculator.
    for (Side s : {Side::Left, Side::Right}) {
      if (focus == controls_.Value(s)) {
        controls_.Value(s)->TypeText(QString::number(command - cmd::DIGIT_0));
        return;
      }
    }
    if (hooks_.calculatorKey) hooks_.calculatorKey(command);
    return;
  }
  if (command > cmd::DIGIT_9 && command <= cmd::CALC_OFF) {
    state_.helpContext = 9;
    if (command == cmd::CALC_OFF) {
      SetCalculatorShown(false);
      if (hooks_.calculatorClear) hooks_.calculatorClear();
    } else if (hooks_.calculatorKey) {
      hooks_.calculatorKey(command);
    }
    return;
  }
  if (command >= cmd::CATEGORY_FIRST && command <= cmd::CATEGORY_ALL) {
    // The commands are consecutive, so the distance from the first is the zero-based category; the
    // levels below work alike.
    selection_.SelectCategory(command - cmd::CATEGORY_FIRST);
    return;
  }
  if (command >= cmd::LEVEL_FIRST && command <= cmd::LEVEL_LAST) {
    selection_.SelectLevel(command - cmd::LEVEL_FIRST);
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
      SetCalculatorShown(!state_.calculatorShown);
      // Tested after the toggle, so the calculator is cleared when it has just been hidden, not
      // when it appears.
      if (!state_.calculatorShown && hooks_.calculatorClear) hooks_.calculatorClear();
      return;
    case cmd::NEW_CONVERSION:
    case cmd::EDIT_CONVERSION:
    case cmd::DELETE_CONVERSION:
    case cmd::QUICK_EDIT:
    case cmd::EDIT_USER_LEVELS:
    case cmd::PREFERENCES:
      RunDialogCommand(command);
      return;
    default:
      break;
  }
  // An entry in the dialogs table wins over one in commands. An empty function counts as no entry,
  // so the second table still gets its turn.
  if (auto h = hooks_.dialogs.find(command); h != hooks_.dialogs.end() && h->second) {
    h->second();
  } else if (auto c = hooks_.commands.find(command); c != hooks_.commands.end() && c->second) {
    c->second();
  }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn &&
      (watched == controls_.leftValue || watched == controls_.rightValue)) {
    // Selects the old value so that typing replaces it. The event is then passed on, as the edit
    // still needs it for its own focus handling.
    static_cast<QLineEdit*>(watched)->selectAll();
  }
  return QMainWindow::eventFilter(watched, event);
}

// Saves the state once and accepts the close in either case. Later calls, such as the one made
// when the application quits, take the short path and write nothing.
void MainWindow::closeEvent(QCloseEvent* event) {
  if (closed_) {
    event->accept();
    return;
  }
  ProfileStore& ini = services_.settings;
  WriteSetting(ini, IntSetting::AlwaysOnTop, state_.topmost ? 1 : 0);
  WriteSetting(ini, IntSetting::Calculator, state_.calculatorShown ? 1 : 0);
  // Category and level are stored counting from 1, so the first category, index 0, is written as
  // 1.
  WriteSetting(ini, IntSetting::Category, state_.currentCategory + 1);
  WriteSetting(ini, IntSetting::UserLevel, state_.currentLevel + 1);
  WriteSetting(ini, IntSetting::CurrencyDec, state_.display.currencyDecimals);
  WriteSetting(ini, IntSetting::CurrencyZero, state_.display.currencyZeroCut);
  WriteSetting(ini, IntSetting::GeneralDec, state_.display.generalDecimals);
  WriteSetting(ini, IntSetting::GeneralZero, state_.display.generalZeroCut);
  QAction* lock = Action(cmd::NEW_CONVERSION);
  WriteSetting(ini, IntSetting::Edit, lock && !lock->isEnabled() ? 0 : 1);
  // A minimised window has no useful place or height, so the values stored earlier stay.
  if (!isMinimized()) {
    WriteSetting(ini, IntSetting::X, pos().x());
    WriteSetting(ini, IntSetting::Y, pos().y());
    // Adds the frame that PlaceWindow takes off again: a height of 749 is stored as 776.
    WriteSetting(ini, IntSetting::H, height() + FRAME_HEIGHT);
  }
  selection_.SaveUnitSelection();
  services_.dataFile.SaveConversionData(services_.data);
  if (hooks_.saveRecent) hooks_.saveRecent();
  clock_.Stop();
  services_.help.Quit();
  // Set before postQuit, so that a close caused by quitting finds the work done.
  closed_ = true;
  event->accept();
  if (hooks_.postQuit) hooks_.postQuit();
}

}  // namespace tolvan
