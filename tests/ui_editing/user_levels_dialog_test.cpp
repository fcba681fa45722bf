// SPDX-License-Identifier: GPL-3.0-or-later
// Edit User Levels walked as a user walks it, opened from the running
// window's Edit menu: the two lists, the four buttons, double-clicks, the
// picture rows clicked at their pixel places, OK keeping the moves and
// Cancel restoring the tables, the keyboard and what a screen reader hears.
#include "qt/editing/user_levels_dialog.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <filesystem>

#include "core/data/data_file.h"
#include "qt/platform/list_box.h"
#include "qt/platform/picture_row.h"
#include "tests/support/modal_driver.h"
#include "tests/support/window_fixture.h"
#include "tests/ui_editing/user_levels_feature.h"

namespace tolvan {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// The sample tables with a unit record for every unit of Distance and Weight.
ConversionData LevelData() {
  ConversionData d = SampleConversionData();
  d[1].units.clear();
  for (auto [name, levels] : std::initializer_list<std::pair<const char*, LevelMask>>{
           {"Kilometre", 15},
           {"Metre", 15},
           {"Centimetre", 15},
           {"Inch", 1 | 4},
           {"Foot", 15},
           {"Mile", 2},
           {"Light Year", 8},
           {"Parsec", 15},
           {"Yard", 1},
           {"Furlong", 1},
           {"chain", 0},  // no conversion uses it
           {"Rod", 0}}) {
    AddSampleUnit(d, 1, name, levels);
  }
  for (const char* name : {"Kilogram", "Gram", "Pound"}) AddSampleUnit(d, 5, name, 15);
  return d;
}

class UserLevelsTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(WriteData(LevelData()));
  }
  // Starts the window on a view and level with Edit User Levels behind its
  // Edit menu.
  bool StartOn(Category view, int level) {
    ProfileStore ini = Ini();
    ini.WriteInt("Tolvan", "Category", view + 1);
    ini.WriteInt("Tolvan", "UserLevel", level + 1);
    if (!StartSession(MainWindowFeatures{&feature, nullptr, nullptr})) return false;
    feature.Use(session->Data(), dialogs);
    session->Show();
    QApplication::setActiveWindow(Window());
    return true;
  }
  // The next Edit User Levels dialog runs `script` on screen instead of its
  // modal loop; the script ends it with a click.
  void Open(std::function<void(UserLevelsWindow&)> script) {
    dialogs.Expect("EditUser", [script](ModalDialog& d) {
      auto& w = dynamic_cast<UserLevelsWindow&>(d);
      w.show();
      QApplication::setActiveWindow(&w);
      script(w);
      EXPECT_FALSE(w.isVisible()) << "the script did not end the dialog";
      return w.result();
    });
    Window()->Command(cmd::EDIT_USER_LEVELS);
  }
  static Names Entries(const ListBox* list) { return WindowTest::Entries(*list); }
  // A left click at a pixel of the dialog, on whatever lies there.
  static void ClickAt(QWidget& dialog, QPoint at, bool twice = false) {
    QWidget* target = dialog.childAt(at);
    if (target == nullptr) target = &dialog;
    const QPoint local = target->mapFrom(&dialog, at);
    // A double-click is a click and then the double-click event.
    QTest::mouseClick(target, Qt::LeftButton, {}, local);
    if (twice) QTest::mouseDClick(target, Qt::LeftButton, {}, local);
  }
  // Clicks an entry of a list at its place (in a multiple-selection list a
  // click switches the entry's selection); twice: a double-click.
  static void ClickEntry(ListBox* list, const char* text, bool twice = false) {
    auto items = list->findItems(QString::fromUtf8(text), Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << text;
    list->scrollToItem(items[0]);
    const QPoint at = list->visualItemRect(items[0]).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    if (twice) {
      QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
      QCoreApplication::processEvents();  // the move is queued
    }
  }
  static void Click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
  LevelMask Levels(Category c, const char* name) {
    const auto& units = session->Data()[c].units;
    for (const UnitRecord& u : units) {
      if (NameOf(u.name) == name) return u.levels;
    }
    ADD_FAILURE() << "no unit " << name;
    return 0;
  }

  UserLevelsFeature feature;
};

TEST_F(UserLevelsTest, OpensOnTheWindowsViewAndLevel) {
  ASSERT_TRUE(StartOn(ALL_CATEGORIES, 2));
  Open([&](UserLevelsWindow& w) {
    EXPECT_EQ(w.windowTitle(), "Edit User Levels");
    EXPECT_EQ(State().helpContext, 43);
    EXPECT_EQ(w.ShownCategory(), 0);
    EXPECT_EQ(w.ShownLevel(), 2);
    EXPECT_EQ(w.CategoryRow()->Chosen(), 0);
    EXPECT_EQ(w.LevelRow()->Chosen(), 2);
    EXPECT_EQ(ToStdString(static_cast<QLabel*>(w.Control(edit_user::CATEGORY_TEXT))->text()),
              "Category : Currency & Commodities");
    // The pictures and their frames at the places of the layout unit.
    EXPECT_EQ(w.CategoryRow()->geometry(), QRect(16, 39, 216, 22));
    EXPECT_EQ(w.LevelRow()->geometry(), QRect(343, 39, 96, 22));
    EXPECT_EQ(w.Control(edit_user::CATEGORY_FRAME)->geometry(), QRect(9, 32, 230, 36));
    EXPECT_EQ(w.Control(edit_user::LEVEL_FRAME)->geometry(), QRect(336, 32, 112, 36));
    EXPECT_TRUE(Entries(w.List(false)).empty());  // the sample's currencies have no records
    Click(w.Button(edit_user::CANCEL));
  });
  EXPECT_EQ(dialogs.opened, Names{"EditUser"});
}

TEST_F(UserLevelsTest, ListsHoldTheUnitsOnEitherSideOfTheLevelSorted) {
  ASSERT_TRUE(StartOn(1, 2));  // Distance, Level 3
  Open([&](UserLevelsWindow& w) {
    EXPECT_EQ(Entries(w.List(true)),
              (Names{"Centimetre", "Foot", "Inch", "Kilometre", "Metre", "Parsec"}));
    EXPECT_EQ(Entries(w.List(false)),
              (Names{"chain", "Furlong", "Light Year", "Mile", "Rod", "Yard"}));
    Click(w.Button(edit_user::CANCEL));
  });
}

TEST_F(UserLevelsTest, AddMovesExactlyTheSelectedUnits) {
  ASSERT_TRUE(StartOn(1, 1));  // Distance, Level 2
  Open([&](UserLevelsWindow& w) {
    ASSERT_EQ(Entries(w.List(false)),
              (Names{"chain", "Furlong", "Inch", "Light Year", "Rod", "Yard"}));
    ClickEntry(w.List(false), "Yard");
    ClickEntry(w.List(false), "Furlong");
    ClickEntry(w.List(false), "Light Year");
    Click(w.Button(edit_user::ADD));
    EXPECT_EQ(Entries(w.List(false)), (Names{"chain", "Inch", "Rod"}));
    EXPECT_EQ(Entries(w.List(true)), (Names{"Centimetre", "Foot", "Furlong", "Kilometre",
                                            "Light Year", "Metre", "Mile", "Parsec", "Yard"}));
    EXPECT_EQ(Levels(1, "Yard"), 1 | 2);
    EXPECT_EQ(Levels(1, "Light Year"), 8 | 2);
    EXPECT_EQ(Levels(1, "Inch"), 1 | 4);
    // Nothing selected: nothing moves.
    Click(w.Button(edit_user::REMOVE));
    EXPECT_EQ(w.List(true)->Count(), 9);
    // << Remove takes one back, keeping its other levels.
    ClickEntry(w.List(true), "Foot");
    Click(w.Button(edit_user::REMOVE));
    EXPECT_EQ(Levels(1, "Foot"), 15 & ~2);
    EXPECT_EQ(Entries(w.List(false)), (Names{"chain", "Foot", "Inch", "Rod"}));
    Click(w.Button(edit_user::OK));
  });
  // The window's Level 2 list now shows them.
  Names left = Entries(C().leftUnits);
  EXPECT_NE(std::find(left.begin(), left.end(), "Light Year"), left.end());
  EXPECT_EQ(std::find(left.begin(), left.end(), "Foot"), left.end());
}

TEST_F(UserLevelsTest, DoubleClicksMoveTheEntryEitherWay) {
  ASSERT_TRUE(StartOn(1, 0));  // Distance, Level 1
  Open([&](UserLevelsWindow& w) {
    ClickEntry(w.List(false), "Mile", true);
    EXPECT_EQ(Entries(w.List(false)), (Names{"chain", "Light Year", "Rod"}));
    EXPECT_EQ(Levels(1, "Mile"), 2 | 1);
    ClickEntry(w.List(true), "Inch", true);
    EXPECT_EQ(Levels(1, "Inch"), 4);
    EXPECT_EQ(Entries(w.List(false)), (Names{"chain", "Inch", "Light Year", "Rod"}));
    Click(w.Button(edit_user::OK));
  });
}

TEST_F(UserLevelsTest, RemoveAllThenOkEmptiesTheWindowsLevelAndCancelKeepsIt) {
  ASSERT_TRUE(StartOn(1, 1));  // Distance, Level 2
  const Names before = Entries(C().leftUnits);
  ASSERT_FALSE(before.empty());
  // Cancel: every move undone, also in the data file.
  Open([&](UserLevelsWindow& w) {
    Click(w.Button(edit_user::REMOVE_ALL));
    EXPECT_TRUE(Entries(w.List(true)).empty());
    EXPECT_EQ(Levels(1, "Metre"), 15 & ~2);
    Click(w.Button(edit_user::CANCEL));
  });
  EXPECT_EQ(Entries(C().leftUnits), before);
  EXPECT_EQ(Levels(1, "Metre"), 15);
  // Escape cancels too.
  dialogs.Expect("EditUser", [&](ModalDialog& d) {
    return test::ExecDriven(d, [&](QDialog& dialog) {
      Click(dynamic_cast<UserLevelsWindow&>(dialog).Button(edit_user::ADD_ALL));
      test::KeyToFocus(Qt::Key_Escape);
    });
  });
  Window()->Command(cmd::EDIT_USER_LEVELS);
  EXPECT_EQ(Levels(1, "Rod"), 0);
  // OK keeps them.
  Open([&](UserLevelsWindow& w) {
    Click(w.Button(edit_user::REMOVE_ALL));
    Click(w.Button(edit_user::OK));
  });
  EXPECT_TRUE(Entries(C().leftUnits).empty());
  EXPECT_TRUE(Entries(C().rightUnits).empty());
  // Add All brings every unit of the category into the level, also those no
  // conversion uses.
  Open([&](UserLevelsWindow& w) {
    Click(w.Button(edit_user::ADD_ALL));
    EXPECT_TRUE(Entries(w.List(false)).empty());
    EXPECT_EQ(w.List(true)->Count(), 12);
    Click(w.Button(edit_user::OK));
  });
  EXPECT_EQ(Levels(1, "chain"), 2);
}

TEST_F(UserLevelsTest, PictureClicksChangeCategoryAndLevelAndEveryCategoryKeepsItsMoves) {
  ASSERT_TRUE(StartOn(1, 0));  // Distance, Level 1
  Open([&](UserLevelsWindow& w) {
    ClickEntry(w.List(false), "Rod", true);
    // The left edge of the row belongs to no picture; Weight is the sixth.
    ClickAt(w, QPoint(16, 50));
    EXPECT_EQ(w.ShownCategory(), 1);
    ClickAt(w, QPoint(16 + 5 * 24 + 12, 50));
    EXPECT_EQ(w.ShownCategory(), 5);
    EXPECT_EQ(State().helpContext, 43);
    EXPECT_EQ(ToStdString(static_cast<QLabel*>(w.Control(edit_user::CATEGORY_TEXT))->text()),
              "Category : Weight");
    EXPECT_EQ(Entries(w.List(true)), (Names{"Gram", "Kilogram", "Pound"}));
    ClickEntry(w.List(true), "Pound", true);
    // Level 4 by a double-click on its picture; right of it is no level.
    ClickAt(w, QPoint(343 + 3 * 24 + 5, 45), true);
    EXPECT_EQ(w.ShownLevel(), 3);
    ClickAt(w, QPoint(343 + 96 + 1, 45));
    ClickAt(w, QPoint(343 + 96, 45));
    EXPECT_EQ(w.ShownLevel(), 3);
    EXPECT_EQ(Entries(w.List(true)), (Names{"Gram", "Kilogram", "Pound"}));
    Click(w.Button(edit_user::OK));
  });
  EXPECT_EQ(Levels(1, "Rod"), 1);
  EXPECT_EQ(Levels(5, "Pound"), 15 & ~1);
  // Both reach the data file at the next save point.
  Window()->close();
  ConversionData saved;
  DataFile file(DataPath(), messages, 0);
  ASSERT_TRUE(file.LoadConversionData(saved));
  EXPECT_EQ(saved[1].units[11].levels, 1);
  EXPECT_EQ(saved[5].units[2].levels, 15 & ~1);
}

// The data file could not be written before the dialog (the user is told):
// Cancel then gives back the tables in memory, not the older file.
TEST_F(UserLevelsTest, CancelAfterAFailedSaveRestoresTheTablesInMemory) {
  ASSERT_TRUE(StartOn(1, 0));
  MoveUnitLevel(session->Data(), 1, 0, "Light Year", true);  // a change not yet saved
  fs::remove(DataPath());
  fs::create_directory(DataPath());
  messages.Expect(std::string(MSG_CANT_OPEN_DATA_FILE) + "\r\n" + DataPath().string());
  Open([&](UserLevelsWindow& w) {
    Click(w.Button(edit_user::REMOVE_ALL));
    Click(w.Button(edit_user::CANCEL));
  });
  // A folder in its place.
  EXPECT_EQ(messages.Texts(),
            Names{std::string(MSG_CANT_OPEN_DATA_FILE) + "\r\n" + DataPath().string()});
  EXPECT_EQ(Levels(1, "Light Year"), 8 | 1);
  EXPECT_EQ(Levels(1, "Metre"), 15);
  Names left = Entries(C().leftUnits);
  EXPECT_NE(std::find(left.begin(), left.end(), "Light Year"), left.end());
}

TEST_F(UserLevelsTest, KeyboardCompleteWithEnterForOkAndHelpTopic) {
  ASSERT_TRUE(StartOn(1, 0));
  Names order;
  dialogs.Expect("EditUser", [&](ModalDialog& d) {
    return test::ExecDriven(d, [&](QDialog& dialog) {
      auto& w = dynamic_cast<UserLevelsWindow&>(dialog);
      for (int i = 0; i < 10; ++i) {
        QWidget* focus = QApplication::focusWidget();
        order.push_back(focus ? ToStdString(focus->accessibleName()) : "(none)");
        test::KeyToFocus(Qt::Key_Tab);
      }
      test::KeyToFocus(Qt::Key_F1);
      QCoreApplication::processEvents();  // the context-help request is queued
      // The category row: Right, Space picks Time; Tab, Tab to the left list.
      w.CategoryRow()->setFocus(Qt::TabFocusReason);
      test::KeyToFocus(Qt::Key_Right);
      test::KeyToFocus(Qt::Key_Space);
      EXPECT_EQ(w.ShownCategory(), 2);
      w.CategoryRow()->setFocus(Qt::TabFocusReason);
      test::KeyToFocus(Qt::Key_Left);
      test::KeyToFocus(Qt::Key_Space);  // back to Distance
      test::KeyToFocus(Qt::Key_Tab);
      test::KeyToFocus(Qt::Key_Tab);
      EXPECT_EQ(QApplication::focusWidget(), w.List(false));
      // Down to "Light Year", Space selects it; Tab to "Add >>", Space presses it.
      test::KeyToFocus(Qt::Key_Home);
      test::KeyToFocus(Qt::Key_Down);
      test::KeyToFocus(Qt::Key_Space);
      test::KeyToFocus(Qt::Key_Tab);
      test::KeyToFocus(Qt::Key_Tab);
      EXPECT_EQ(QApplication::focusWidget(), w.Button(edit_user::ADD));
      test::KeyToFocus(Qt::Key_Space);
      EXPECT_EQ(Entries(w.List(false)), (Names{"chain", "Mile", "Rod"}));
      // Enter in a list is OK.
      w.List(true)->setFocus(Qt::TabFocusReason);
      test::KeyToFocus(Qt::Key_Return);
    });
  });
  Window()->Command(cmd::EDIT_USER_LEVELS);
  EXPECT_EQ(order, (Names{"Category", "User level", "Units in category", "Add All", "Add >>",
                          "<< Remove", "Remove All", "Units in user level", "OK", "Cancel"}));
  EXPECT_EQ(help.calls, Names{"topic 43"});
  EXPECT_EQ(Levels(1, "Light Year"), 8 | 1);  // kept: the dialog ended with OK
}

TEST_F(UserLevelsTest, PicturesAndControlsAreNamedForScreenReaders) {
  ASSERT_TRUE(StartOn(1, 1));
  Open([&](UserLevelsWindow& w) {
    auto pictures = [](PictureRow* row) {
      std::vector<std::pair<std::string, bool>> out;
      QAccessibleInterface* a = QAccessible::queryAccessibleInterface(row);
      for (int i = 0; i < a->childCount(); ++i) {
        QAccessibleInterface* c = a->child(i);
        out.emplace_back(ToStdString(c->text(QAccessible::Name)), c->state().checked != 0);
      }
      return out;
    };
    const auto levels = pictures(w.LevelRow());
    EXPECT_EQ(levels,
              (std::vector<std::pair<std::string, bool>>{
                  {"Level 1", false}, {"Level 2", true}, {"Level 3", false}, {"Level 4", false}}));
    const auto categories = pictures(w.CategoryRow());
    ASSERT_EQ(categories.size(), 9u);
    EXPECT_EQ(categories[1], (std::pair<std::string, bool>{"Distance", true}));
    EXPECT_EQ(categories[6], (std::pair<std::string, bool>{"Area & Volume", false}));
    for (int id : {edit_user::ADD_ALL, edit_user::ADD, edit_user::REMOVE, edit_user::REMOVE_ALL,
                   edit_user::OK, edit_user::CANCEL, edit_user::UNITS_IN_CATEGORY,
                   edit_user::UNITS_IN_LEVEL}) {
      QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w.Control(id));
      ASSERT_NE(a, nullptr);
      EXPECT_FALSE(a->text(QAccessible::Name).isEmpty()) << id;
    }
    EXPECT_EQ(ToStdString(QAccessible::queryAccessibleInterface(w.Button(edit_user::REMOVE))
                              ->text(QAccessible::Name)),
              "<< Remove");
    EXPECT_EQ(
        ToStdString(QAccessible::queryAccessibleInterface(w.List(true))->text(QAccessible::Name)),
        "Units in user level");
    Click(w.Button(edit_user::CANCEL));
  });
}

}  // namespace
}  // namespace tolvan
