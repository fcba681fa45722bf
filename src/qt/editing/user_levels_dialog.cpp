// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/editing/user_levels_dialog.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "core/platform/dialog_runner.h"
#include "core/platform/help_topics.h"
#include "qt/platform/dialog_controls.h"
#include "qt/platform/list_box.h"
#include "qt/platform/picture_row.h"
#include "qt/platform/program_text.h"
#include "qt/platform/window_support.h"
#include "qt/resources/picture_rows.h"
#include "qt/window/window_state.h"

namespace tolvan {
namespace {

// The template "EditUser", in dialog units, controls in their Tab order
// (the picture rows, placed in pixels, come first).
using Kind = DialogControlKind;

constexpr int EDIT_USER_WIDTH = 262;
constexpr int EDIT_USER_HEIGHT = 184;

// Build pairs this table with the created controls by position. The two texts with id -1 have no
// number to look up and are found by their order, so the left list's text must stay before the
// right one's.
constexpr DialogControl EDIT_USER_TEMPLATE[] = {
    {edit_user::CATEGORY_TEXT, Kind::Text, 6, 5, 250, 10, ""},
    {-1, Kind::Text, 6, 46, 96, 9, "Units in category"},
    {-1, Kind::Text, 160, 46, 96, 9, "Units in user level"},
    {edit_user::UNITS_IN_CATEGORY, Kind::MultiList, 6, 56, 96, 100, "Units in category"},
    {edit_user::ADD_ALL, Kind::Button, 109, 66, 44, 14, "Add All"},
    {edit_user::ADD, Kind::Button, 109, 84, 44, 14, "Add >>"},
    {edit_user::REMOVE, Kind::Button, 109, 110, 44, 14, "<< Remove"},
    {edit_user::REMOVE_ALL, Kind::Button, 109, 128, 44, 14, "Remove All"},
    {edit_user::UNITS_IN_LEVEL, Kind::MultiList, 160, 56, 96, 100, "Units in user level"},
    {edit_user::OK, Kind::DefaultButton, 172, 164, 40, 14, "OK"},
    {edit_user::CANCEL, Kind::Button, 216, 164, 40, 14, "Cancel"},
};

// A plain box frame is drawn in the palette's WindowText colour, so setting that makes the border
// black. The parent owns the frame.
QFrame* BlackFrame(QWidget* parent, const Rect& place) {
  auto* frame = new QFrame(parent);
  frame->setFrameShape(QFrame::Box);
  frame->setFrameShadow(QFrame::Plain);
  frame->setLineWidth(1);
  QPalette p = frame->palette();
  p.setColor(QPalette::WindowText, Qt::black);
  frame->setPalette(p);
  frame->setGeometry(ToQRect(place));
  return frame;
}

}  // namespace

// ChooseCategory comes after Build because it writes to the rows, the text and the lists that
// Build makes. It also does the first Fill, using the level_ set above.
UserLevelsWindow::UserLevelsWindow(QWidget* owner, ConversionData& tables, EditingState& editing,
                                   int level, int layoutScale)
    : ProgramDialog(owner, "EditUser"), data_(tables), editing_(editing), level_(level) {
  setWindowTitle(QStringLiteral("Edit User Levels"));
  SetTemplateSize(EDIT_USER_WIDTH, EDIT_USER_HEIGHT, layoutScale);
  Build(layoutScale);
  ChooseCategory(editing_.wizardCategory);
}

// The picture rows are made before the template's controls, since Qt's Tab order follows creation
// unless it is changed.
void UserLevelsWindow::Build(int s) {
  const UserLevelsPlaces places = UserLevelsLayout(s);
  controls_[edit_user::CATEGORY_FRAME] = BlackFrame(this, places.categoryFrame);
  controls_[edit_user::LEVEL_FRAME] = BlackFrame(this, places.levelFrame);
  categoryRow_ = new PictureRow(PictureRow::Choice::One, this);
  categoryRow_->SetPictures(CategoryRowSource(CATEGORY_COUNT));
  categoryRow_->move(places.categoryRow.x, places.categoryRow.y);
  categoryRow_->setAccessibleName(QStringLiteral("Category"));
  levelRow_ = new PictureRow(PictureRow::Choice::One, this);
  levelRow_->SetPictures(LevelRowSource());
  levelRow_->move(places.levelRow.x, places.levelRow.y);
  levelRow_->setAccessibleName(QStringLiteral("User level"));
  levelRow_->SetChosen(level_);
  connect(categoryRow_, &PictureRow::Picked, this, &UserLevelsWindow::ChooseCategory);
  connect(levelRow_, &PictureRow::Picked, this, &UserLevelsWindow::ChooseLevel);

  const BuiltControls built = BuildDialogControls(*this, EDIT_USER_TEMPLATE, s);
  controls_.insert(built.byId.begin(), built.byId.end());
  std::vector<QLabel*> listTexts;  // the texts above the lists, left then right
  for (size_t i = 0; i < built.inOrder.size(); ++i) {
    if (EDIT_USER_TEMPLATE[i].kind == Kind::Text && EDIT_USER_TEMPLATE[i].id < 0) {
      listTexts.push_back(static_cast<QLabel*>(built.inOrder[i]));
    }
  }
  categoryText_ = static_cast<QLabel*>(controls_.at(edit_user::CATEGORY_TEXT));
  outside_ = static_cast<ListBox*>(controls_.at(edit_user::UNITS_IN_CATEGORY));
  inside_ = static_cast<ListBox*>(controls_.at(edit_user::UNITS_IN_LEVEL));
  listTexts[0]->setBuddy(outside_);
  listTexts[1]->setBuddy(inside_);
  // Each list shows whole entries only: its height shrinks to a multiple of
  // an entry's height.
  for (ListBox* list : {outside_, inside_}) {
    // The lists are still empty here and have no row to measure, so one entry is added for its
    // height and then removed. The lower limit of 1 keeps the division below from dividing by zero
    // if no height is given.
    list->AddString(QStringLiteral("X"));
    const int entry = std::max(1, list->sizeHintForRow(0));
    list->ResetContent();
    const int frame = 2 * list->frameWidth();
    // Integer division drops the part of an entry that does not fit. With a height of 163, a frame
    // of 2 and entries of 16, 161 / 16 gives 10, and the list becomes 10 * 16 + 2 = 162 high.
    list->resize(list->width(), (list->height() - frame) / entry * entry + frame);
  }

  // In the move methods true means into the user level, from the left list to the right, and false
  // the way back.
  connect(Button(edit_user::ADD_ALL), &QPushButton::clicked, this, [this] { MoveAll(true); });
  connect(Button(edit_user::ADD), &QPushButton::clicked, this, [this] { MoveSelected(true); });
  connect(Button(edit_user::REMOVE), &QPushButton::clicked, this, [this] { MoveSelected(false); });
  connect(Button(edit_user::REMOVE_ALL), &QPushButton::clicked, this, [this] { MoveAll(false); });
  connect(Button(edit_user::OK), &QPushButton::clicked, this, &QDialog::accept);
  connect(Button(edit_user::CANCEL), &QPushButton::clicked, this, &QDialog::reject);
  // Queued: the move deletes the entry, which must not happen inside the
  // list's own mouse handling.
  connect(
      outside_, &ListBox::userDoubleClicked, this, [this](int) { MoveFocused(true); },
      Qt::QueuedConnection);
  connect(
      inside_, &ListBox::userDoubleClicked, this, [this](int) { MoveFocused(false); },
      Qt::QueuedConnection);
}

// An unknown number gives null, and Button gives null as well for a control that is not a push
// button.
QWidget* UserLevelsWindow::Control(int id) const {
  auto it = controls_.find(id);
  return it == controls_.end() ? nullptr : it->second;
}

QPushButton* UserLevelsWindow::Button(int id) const {
  return qobject_cast<QPushButton*>(Control(id));
}

// Both lists are rebuilt from the tables for the current category and level. Choosing a category
// or level comes through here; a move does not, and changes the two lists directly instead.
void UserLevelsWindow::Fill() {
  outside_->ResetContent();
  inside_->ResetContent();
  const UserLevelLists lists = FillUserLevelLists(data_, editing_.wizardCategory, level_);
  // Each entry keeps the unit's own bytes, so that a name that is not UTF-8
  // still finds its unit.
  auto add = [](ListBox* list, const std::vector<std::string>& names) {
    std::vector<ListBox::Entry> entries;
    entries.reserve(names.size());
    for (const std::string& name : names) entries.push_back({ToQString(name), name});
    list->AddStrings(entries);
  };
  add(outside_, lists.outside);
  add(inside_, lists.inside);
}

// The chosen category is kept in the shared editing state, not in the window. It must be stored
// before Fill, which reads it from there, as Index and MoveRows do later. A number out of range
// changes nothing.
void UserLevelsWindow::ChooseCategory(int category) {
  if (category < 0 || category >= CATEGORY_COUNT) return;
  editing_.wizardCategory = category;
  categoryRow_->SetChosen(category);
  categoryText_->setText(ToQString(UserLevelsCategoryText(category)));
  Fill();
}

void UserLevelsWindow::ChooseLevel(int level) {
  // There are four levels, 0 to 3. The unit indexes stay as they are, since they belong to a
  // category and not to a level.
  if (level < 0 || level > 3) return;
  level_ = level;
  levelRow_->SetChosen(level);
  Fill();
}

// Each category has its own slot, filled once and kept while the window lives, so going back to a
// category does not build its index again. A move changes a unit's level and not its name, so the
// index still finds it afterwards.
UnitIndex& UserLevelsWindow::Index() {
  std::optional<UnitIndex>& index = indexes_[size_t(editing_.wizardCategory)];
  if (!index) index.emplace(data_, editing_.wizardCategory);
  return *index;
}

// Each list changes in one pass, and each unit is found through the index:
// moving every unit takes time in proportion to their number.
void UserLevelsWindow::MoveRows(bool intoLevel, const std::vector<int>& rows) {
  // The source is the list on the other side: moving into the level takes from the units outside
  // it.
  ListBox* from = List(!intoLevel);
  ListBox* to = List(intoLevel);
  UnitIndex& index = Index();
  std::vector<ListBox::Entry> moved;
  moved.reserve(rows.size());
  // All entries are read before any is deleted, because deleting shifts the rows below: with rows
  // 2 and 5, removing 2 first would turn 5 into 4. The table is changed by the entry's bytes, not
  // its displayed text.
  for (int row : rows) {
    ListBox::Entry entry{from->TextAt(row), from->BytesAt(row)};
    MoveUnitLevel(data_, editing_.wizardCategory, level_, index, entry.bytes, intoLevel);
    moved.push_back(std::move(entry));
  }
  to->AddStrings(moved);
  from->DeleteStrings(rows);
}

// With nothing selected the row list is empty and nothing moves.
void UserLevelsWindow::MoveSelected(bool intoLevel) {
  MoveRows(intoLevel, List(!intoLevel)->SelectedRows());
}

void UserLevelsWindow::MoveAll(bool intoLevel) {
  std::vector<int> rows(size_t(List(!intoLevel)->Count()));
  // The rows are numbered from 0 in ascending order, as MoveRows expects; a list of 3 gives 0, 1,
  // 2.
  for (size_t i = 0; i < rows.size(); ++i) rows[i] = int(i);
  MoveRows(intoLevel, rows);
}

void UserLevelsWindow::MoveFocused(bool intoLevel) {
  const int row = List(!intoLevel)->currentRow();
  // The double-click arrives through the event queue, so the list may have changed since, and the
  // current row is checked again. Only that row moves, whatever else is selected.
  if (row >= 0 && row < List(!intoLevel)->Count()) MoveRows(intoLevel, {row});
}

// The moves have already changed the tables when this returns, for Cancel as well as OK; the
// result tells the caller whether to keep them.
int RunEditUserLevelsDialog(DialogOwner owner, ConversionData& data, EditingState& editing,
                            DialogRunner& runner) {
  owner.state.helpContext = topic::EDIT_USER_LEVELS;
  const UserLevelsChoice start =
      OpeningUserLevels(owner.state.currentCategory, owner.state.currentLevel);
  // The window's constructor reads its category from the editing state, so the opening choice must
  // be stored there before the window is made.
  editing.wizardCategory = start.category;
  UserLevelsWindow dialog(&owner.window, data, editing, start.level, owner.state.layoutScale);
  return runner.Run(dialog) == QDialog::Accepted ? 1 : 0;
}

}  // namespace tolvan
