// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/settings/preferences_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "core/platform/dialog_runner.h"
#include "core/platform/help_engine.h"
#include "core/platform/help_topics.h"
#include "qt/platform/dialog_controls.h"
#include "qt/platform/notify_edit.h"
#include "qt/platform/program_text.h"
#include "qt/platform/window_support.h"
#include "qt/window/window_state.h"

namespace tolvan {
namespace {

// The template "Options", in dialog units. Group frames and texts come
// first so that they lie beneath the controls; the controls follow in their
// Tab order.
using Kind = DialogControlKind;

// The template's size in dialog units. The Help button ends at 222 across and 144 down, which
// leaves a margin of 6 units on both sides.
constexpr int OPTIONS_WIDTH = 228;
constexpr int OPTIONS_HEIGHT = 150;

// Each row gives a control number, a kind, the position and size, and a text. Group frames and
// plain texts carry -1, because no code asks for them by number. The four level boxes must keep
// consecutive numbers from LEVEL_1, since ShowValues and Values reach them by adding 0 to 3.
constexpr DialogControl OPTIONS_TEMPLATE[] = {
    {-1, Kind::Group, 6, 3, 104, 119, "Decimal Places"},
    {-1, Kind::Group, 116, 3, 106, 27, "Import/Export"},
    {-1, Kind::Group, 116, 33, 106, 40, "New Conversion User Level"},
    {-1, Kind::Group, 116, 76, 106, 46, "Current Time"},
    {-1, Kind::Text, 14, 18, 40, 10, "Currency"},
    {-1, Kind::Text, 14, 48, 40, 10, "General"},
    {-1, Kind::Text, 154, 105, 40, 10, "Minutes"},
    {options::CURRENCY_DECIMALS, Kind::Box, 58, 16, 20, 13, "Currency"},
    {options::CUT_CURRENCY_ZEROS, Kind::Check, 14, 32, 92, 10, "Cut Currency Zeros"},
    {options::GENERAL_DECIMALS, Kind::Box, 58, 46, 20, 13, "General"},
    {options::CUT_GENERAL_ZEROS, Kind::Check, 14, 62, 92, 10, "Cut General Zeros"},
    {options::SHOW_COMMAS, Kind::Check, 14, 78, 92, 10, "Show Commas"},
    {options::CHANGE_SELECTED_UNIT, Kind::Check, 14, 92, 92, 10, "Change Selected Unit"},
    {options::COPY_FULL_NUMBER, Kind::Check, 14, 106, 92, 10, "Copy Full Number"},
    {options::AUTO_NEW_CONVERSIONS, Kind::Check, 124, 15, 94, 10, "Auto New Conversions"},
    {options::LEVEL_1, Kind::Check, 124, 45, 44, 10, "Level 1"},
    {options::LEVEL_1 + 1, Kind::Check, 172, 45, 44, 10, "Level 2"},
    {options::LEVEL_1 + 2, Kind::Check, 124, 58, 44, 10, "Level 3"},
    {options::LEVEL_1 + 3, Kind::Check, 172, 58, 44, 10, "Level 4"},
    {options::DIFFERENCE_FROM_GMT, Kind::Check, 124, 88, 94, 10, "Difference from GMT"},
    {options::MINUTES, Kind::Box, 124, 103, 26, 13, "Minutes"},
    {options::OK, Kind::DefaultButton, 106, 129, 36, 15, "OK"},
    {options::CANCEL, Kind::Button, 146, 129, 36, 15, "Cancel"},
    {options::HELP, Kind::Button, 186, 129, 36, 15, "Help"},
};

int BoxId(NumberBox box) {
  switch (box) {
    case NumberBox::CurrencyDecimals:
      return options::CURRENCY_DECIMALS;
    case NumberBox::GeneralDecimals:
      return options::GENERAL_DECIMALS;
    case NumberBox::Minutes:
      // Leaves the switch for the return below, which also gives the function a result on every
      // path.
      break;
  }
  return options::MINUTES;
}

// Build walks this list to set up the boxes. The same values, cast to size_t, index boxes_ and
// filters_, so a further box needs a place in both arrays as well.
constexpr NumberBox ALL_BOXES[] = {NumberBox::CurrencyDecimals, NumberBox::GeneralDecimals,
                                   NumberBox::Minutes};

}  // namespace

PreferencesWindow::PreferencesWindow(QWidget* owner, int layoutScale)
    : ProgramDialog(owner, "Options") {
  setWindowTitle(QStringLiteral("Preferences"));
  SetTemplateSize(OPTIONS_WIDTH, OPTIONS_HEIGHT, layoutScale);
  // The controls are built with the scale that sized the window, as both come from the same
  // template units.
  Build(layoutScale);
}

void PreferencesWindow::Build(int s) {
  controls_ = BuildDialogControls(*this, OPTIONS_TEMPLATE, s).byId;
  for (NumberBox b : ALL_BOXES) {
    // The unchecked cast relies on the template listing these three numbers as Kind::Box. at()
    // throws if a number is absent from the map.
    NotifyEdit* box = static_cast<NotifyEdit*>(controls_.at(BoxId(b)));
    box->SetTypingLimit(NumberBoxLimit(b));
    boxes_[size_t(b)] = box;
    // b is captured by value, so each box keeps its own filter number after the loop has moved on.
    connect(box, &NotifyEdit::editChange, this, [this, b] { FilterBox(b); });
  }
  // The texts beside the boxes name them for the keyboard too.
  for (auto* label : findChildren<QLabel*>()) {
    const QString t = label->text();
    // Labels carry no control number, so they are found by their caption. A caption changed in the
    // template has to be changed here too, or its box loses the label.
    if (t == "Currency") label->setBuddy(Box(NumberBox::CurrencyDecimals));
    if (t == "General") label->setBuddy(Box(NumberBox::GeneralDecimals));
    if (t == "Minutes") label->setBuddy(Box(NumberBox::Minutes));
  }
  connect(Button(options::OK), &QPushButton::clicked, this, &PreferencesWindow::Ok);
  connect(Button(options::CANCEL), &QPushButton::clicked, this, &QDialog::reject);
  connect(Button(options::HELP), &QPushButton::clicked, this, [this] {
    // Tested at the click, not here, so SetHelp may be called after construction. Without a help
    // function the button does nothing.
    if (help_) help_();
  });
}

QWidget* PreferencesWindow::Control(int id) const {
  auto it = controls_.find(id);
  return it == controls_.end() ? nullptr : it->second;
}

NotifyEdit* PreferencesWindow::Box(NumberBox box) const { return boxes_[size_t(box)]; }

// Gives null both for an unknown number and for a control that is no check box. ShowValues and
// Values use the result untested, so the numbers they pass must be check boxes in the template.
QCheckBox* PreferencesWindow::Check(int id) const { return qobject_cast<QCheckBox*>(Control(id)); }

QPushButton* PreferencesWindow::Button(int id) const {
  return qobject_cast<QPushButton*>(Control(id));
}

void PreferencesWindow::FilterBox(NumberBox b) {
  NotifyEdit* box = Box(b);
  // The filter answers with the text the box should show: the typed text if it is accepted,
  // otherwise the last good one.
  const std::string& good = filters_[size_t(b)].Filter(ToStdString(box->text()));
  const QString shown = ToQString(good);
  // Returning here leaves the caret where the user was typing. It also ends the nested call that
  // setText below sets off through editChange.
  if (box->text() == shown) return;
  // Refused: the last good text comes back with the caret at its end (its
  // own change passes the filter at once).
  box->setText(shown);
  box->setCursorPosition(int(shown.size()));
}

void PreferencesWindow::ShowValues(const PreferencesValues& v) {
  // Has to precede the writes below. Otherwise a refused text would bring back a value from an
  // earlier fill.
  for (PreferencesBoxFilter& f : filters_) f.Reset();
  // A write from code notifies like typing, so the text passes the filter
  // and becomes the box's last good text.
  auto setBox = [this](NumberBox b, const std::string& text) {
    Box(b)->WriteText(ToQString(text));
  };
  setBox(NumberBox::CurrencyDecimals, v.currencyDecimals);
  Check(options::CUT_CURRENCY_ZEROS)->setChecked(v.currencyZeroCut);
  setBox(NumberBox::GeneralDecimals, v.generalDecimals);
  Check(options::CUT_GENERAL_ZEROS)->setChecked(v.generalZeroCut);
  Check(options::SHOW_COMMAS)->setChecked(v.commas);
  Check(options::CHANGE_SELECTED_UNIT)->setChecked(v.changeSelectedUnit);
  Check(options::COPY_FULL_NUMBER)->setChecked(v.copyFullNumber);
  Check(options::AUTO_NEW_CONVERSIONS)->setChecked(v.autoNewConversions);
  // Level k + 1 is at index k, so index 0 goes to control 1102 and index 3 to 1105.
  for (int k = 0; k < 4; ++k) Check(options::LEVEL_1 + k)->setChecked(v.newUnitLevels[size_t(k)]);
  setBox(NumberBox::Minutes, v.minutes);
  Check(options::DIFFERENCE_FROM_GMT)->setChecked(v.timeOffsetOn);
}

PreferencesValues PreferencesWindow::Values() const {
  PreferencesValues v;
  // The number boxes are handed on as text, exactly as shown. Nothing is converted to a number
  // here.
  v.currencyDecimals = ToStdString(Box(NumberBox::CurrencyDecimals)->text());
  v.generalDecimals = ToStdString(Box(NumberBox::GeneralDecimals)->text());
  v.minutes = ToStdString(Box(NumberBox::Minutes)->text());
  v.currencyZeroCut = Check(options::CUT_CURRENCY_ZEROS)->isChecked();
  v.generalZeroCut = Check(options::CUT_GENERAL_ZEROS)->isChecked();
  v.commas = Check(options::SHOW_COMMAS)->isChecked();
  v.changeSelectedUnit = Check(options::CHANGE_SELECTED_UNIT)->isChecked();
  v.copyFullNumber = Check(options::COPY_FULL_NUMBER)->isChecked();
  v.autoNewConversions = Check(options::AUTO_NEW_CONVERSIONS)->isChecked();
  for (int k = 0; k < 4; ++k) v.newUnitLevels[size_t(k)] = Check(options::LEVEL_1 + k)->isChecked();
  v.timeOffsetOn = Check(options::DIFFERENCE_FROM_GMT)->isChecked();
  return v;
}

void PreferencesWindow::Ok() {
  // The commit runs while the dialog is still open, and its outcome does not hold back the
  // closing. With no commit function set, OK just closes the dialog.
  if (commit_) commit_(Values());
  accept();
}

// Settings, data and file are held by reference and must outlive this object, while the services
// structure is copied.
Preferences::Preferences(ProfileStore& settings, ConversionData& data, DataFile& file,
                         const PlatformServices& services)
    : settings_(settings), data_(data), file_(file), services_(services) {}

void Preferences::RunPreferences(DialogOwner owner) {
  // Clears the result of an earlier run, so that after a cancelled dialog LastCommitted reports
  // false and LastCommit is empty.
  committed_ = false;
  lastCommit_ = {};
  // The dialog lives on the stack and its callbacks refer to this object and to the owner's state.
  // That works because they are gone when this function returns.
  PreferencesWindow dialog(&owner.window, owner.state.layoutScale);
  owner.state.helpContext = topic::PREFERENCES;
  // The values are read from the settings on each run, so edits dropped by Cancel do not reappear
  // the next time.
  dialog.ShowValues(ReadPreferences(settings_));
  dialog.SetCommit([this](const PreferencesValues& values) {
    lastCommit_ = CommitPreferences(values, settings_, data_, file_, services_.messages);
    // Set after the commit has returned, so the flag does not announce a result that is not yet
    // stored.
    committed_ = true;
  });
  dialog.SetHelp([this, &state = owner.state] {
    // The context is set again at each press of Help, so it matches the topic shown even if it
    // changed while the dialog was open.
    state.helpContext = topic::PREFERENCES;
    services_.help.ShowTopic(topic::PREFERENCES);
  });
  services_.dialogs.Run(dialog);
}

}  // namespace tolvan
