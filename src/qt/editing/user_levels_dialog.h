// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Edit User Levels ("EditUser"): the units of one category in two sorted
// lists, those outside the chosen user level and those in it, moved between
// them with four buttons or a double-click; a row of category pictures and
// one of level pictures choose what is shown. Every move changes the unit's
// LevelMask in the tables at once; the main window saves the data file
// before the dialog and reads it back when the dialog is cancelled.
#include <array>
#include <map>
#include <optional>
#include <vector>

#include "core/data/conversion_data.h"
#include "core/editing/editing_state.h"
#include "core/editing/user_levels_rules.h"
#include "qt/platform/program_dialog.h"
#include "qt/window/main_features.h"

class QLabel;
class QPushButton;

namespace tolvan {

class DialogRunner;
class ListBox;
class PictureRow;

// Control numbers of the template "EditUser".
namespace edit_user {
inline constexpr int UNITS_IN_CATEGORY = 1125;
inline constexpr int UNITS_IN_LEVEL = 1003;
inline constexpr int ADD_ALL = 1126;
inline constexpr int ADD = 1127;
inline constexpr int REMOVE = 1128;
inline constexpr int REMOVE_ALL = 1129;
inline constexpr int CATEGORY_FRAME = 1139;
inline constexpr int LEVEL_FRAME = 1140;
inline constexpr int CATEGORY_TEXT = 1100;
inline constexpr int OK = 1054;
inline constexpr int CANCEL = 1053;
}  // namespace edit_user

class UserLevelsWindow : public ProgramDialog {
  Q_OBJECT
 public:
  // Shows editing.wizardCategory at the given level; moves change `data`.
  UserLevelsWindow(QWidget* owner, ConversionData& tables, EditingState& editing, int level,
                   int layoutScale);

  Category ShownCategory() const { return editing_.wizardCategory; }
  int ShownLevel() const { return level_; }

  // The controls (tests drive them as a user would).
  QWidget* Control(int id) const;
  ListBox* List(bool inLevel) const { return inLevel ? inside_ : outside_; }
  QPushButton* Button(int id) const;
  PictureRow* CategoryRow() const { return categoryRow_; }
  PictureRow* LevelRow() const { return levelRow_; }

 private:
  void Build(int layoutScale);
  void Fill();
  void ChooseCategory(int category);
  void ChooseLevel(int level);
  // Moves the entries at `rows` (ascending) of one list into the other.
  void MoveRows(bool intoLevel, const std::vector<int>& rows);
  void MoveSelected(bool intoLevel);
  void MoveAll(bool intoLevel);
  void MoveFocused(bool intoLevel);
  // The shown category's units by name, made at its first move.
  UnitIndex& Index();

  ConversionData& data_;
  EditingState& editing_;
  int level_;
  std::map<int, QWidget*> controls_;
  ListBox* outside_ = nullptr;
  ListBox* inside_ = nullptr;
  QLabel* categoryText_ = nullptr;
  PictureRow* categoryRow_ = nullptr;
  PictureRow* levelRow_ = nullptr;
  std::array<std::optional<UnitIndex>, CATEGORY_COUNT> indexes_;
};

// Runs the dialog for the main window's view and level (the first category
// when the view is All Categories) and sets helpContext to its topic.
// Returns 1 for OK, 0 for Cancel, Escape or the system menu's Close.
int RunEditUserLevelsDialog(DialogOwner owner, ConversionData& data, EditingState& editing,
                            DialogRunner& runner);

}  // namespace tolvan
