// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Preferences: the dialog "Options" with its check boxes and number boxes,
// and the feature the main window opens it through.
#include <array>
#include <functional>
#include <map>

#include "core/editing/preferences_rules.h"
#include "core/platform/services.h"
#include "qt/platform/program_dialog.h"
#include "qt/window/main_features.h"

class QAbstractButton;
class QCheckBox;
class QPushButton;

namespace tolvan {

class DataFile;
class NotifyEdit;
class ProfileStore;
struct ConversionData;

// Control numbers of the template "Options".
namespace options {
inline constexpr int AUTO_NEW_CONVERSIONS = 1099;
inline constexpr int LEVEL_1 = 1102;  // … 1105 for Level 4
inline constexpr int CURRENCY_DECIMALS = 1094;
inline constexpr int GENERAL_DECIMALS = 1095;
inline constexpr int CUT_CURRENCY_ZEROS = 1096;
inline constexpr int CUT_GENERAL_ZEROS = 1097;
inline constexpr int SHOW_COMMAS = 1107;
inline constexpr int CHANGE_SELECTED_UNIT = 1113;
inline constexpr int COPY_FULL_NUMBER = 1122;
inline constexpr int DIFFERENCE_FROM_GMT = 1124;
inline constexpr int MINUTES = 1098;
inline constexpr int HELP = 1110;
inline constexpr int CANCEL = 1053;
inline constexpr int OK = 1054;
}  // namespace options

// The dialog itself. OK hands the shown values to its commit function and
// ends the dialog; Cancel, Escape and the system menu end it and write
// nothing; Help asks for its topic.
class PreferencesWindow : public ProgramDialog {
  Q_OBJECT
 public:
  PreferencesWindow(QWidget* owner, int layoutScale);

  // Fills every box and check box; the box texts pass through their filters,
  // which start with no last good text.
  void ShowValues(const PreferencesValues& values);
  PreferencesValues Values() const;

  void SetCommit(std::function<void(const PreferencesValues&)> commit) {
    commit_ = std::move(commit);
  }
  void SetHelp(std::function<void()> help) { help_ = std::move(help); }

  // The controls by their numbers (tests drive them as a user would).
  QWidget* Control(int id) const;
  NotifyEdit* Box(NumberBox box) const;
  QCheckBox* Check(int id) const;
  QPushButton* Button(int id) const;

 private:
  void Build(int layoutScale);
  void FilterBox(NumberBox box);
  void Ok();

  std::map<int, QWidget*> controls_;
  std::array<NotifyEdit*, 3> boxes_{};
  std::array<PreferencesBoxFilter, 3> filters_{PreferencesBoxFilter(NumberBox::CurrencyDecimals),
                                               PreferencesBoxFilter(NumberBox::GeneralDecimals),
                                               PreferencesBoxFilter(NumberBox::Minutes)};
  std::function<void(const PreferencesValues&)> commit_;
  std::function<void()> help_;
};

// What the program gives the main window for File "Preferences..." and the
// first-run notice: the dialog on the session's settings, tables and data
// file.
class Preferences : public PreferencesDialog {
 public:
  Preferences(ProfileStore& settings, ConversionData& data, DataFile& file,
              const PlatformServices& services);

  void RunPreferences(DialogOwner owner) override;

  // What the last OK wrote (nothing when the dialog was cancelled).
  bool LastCommitted() const { return committed_; }
  const PreferencesCommit& LastCommit() const { return lastCommit_; }

 private:
  ProfileStore& settings_;
  ConversionData& data_;
  DataFile& file_;
  PlatformServices services_;
  bool committed_ = false;
  PreferencesCommit lastCommit_;
};

}  // namespace tolvan
