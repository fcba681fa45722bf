// SPDX-License-Identifier: GPL-3.0-or-later
// Find Unit in the main window: the dialog "Find" in its own modal loop,
// driven by keys as a user gives them, and the window afterwards compared
// with the same choice made by hand in a second start on the same files.
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <functional>

#include "core/current_data/shipped_tables.h"
#include "core/window/status_tables.h"
#include "qt/find/find_unit_dialog.h"
#include "qt/find/program_find_unit.h"
#include "tests/support/modal_driver.h"
#include "tests/support/window_fixture.h"

namespace tolvan {
namespace {

constexpr Category DISTANCE = 1;
constexpr Category TIME = 2;
constexpr Category WEIGHT = 5;
const std::filesystem::path ALIASES = std::filesystem::path(TOLVAN_DATASET_DIR) / ALIAS_TABLE_FILE;

// What the main window shows.
struct Shown {
  Category category;
  int level;
  std::string leftUnit, rightUnit, leftText, rightText;
  bool sidesEnabled;
  int lastListChanged;
  friend bool operator==(const Shown&, const Shown&) = default;
  friend void PrintTo(const Shown& s, std::ostream* os) {
    *os << "{view " << s.category << ", level " << s.level + 1 << ", " << s.leftUnit << " -> "
        << s.rightUnit << ", '" << s.leftText << "' = '" << s.rightText << "'"
        << (s.sidesEnabled ? "" : ", disabled") << ", last list " << s.lastListChanged << "}";
  }
};

std::vector<std::string> RowTexts(const QListWidget& list) {
  std::vector<std::string> out;
  for (int i = 0; i < list.count(); ++i) out.push_back(ToStdString(list.item(i)->text()));
  return out;
}

class FindWindowTest : public WindowTest {
 protected:
  void TearDown() override {
    session.reset();
    find.reset();
  }

  // Starts the session with the program's Find Unit.
  bool StartFind(const std::filesystem::path& aliases = ALIASES) {
    session = std::make_unique<ProgramSession>(Services(), DataPath(), IniPath(), false);
    find = std::make_unique<ProgramFindUnit>(Services(), session->Settings(), session->Data(),
                                             aliases);
    MainWindowFeatures features;
    features.find = find.get();
    if (!session->Start(features)) return false;
    session->Show();
    QApplication::setActiveWindow(Window());
    Window()->activateWindow();
    return true;
  }

  // The next Find Unit dialog runs its own modal loop; `drive` acts in it
  // and must end it.
  void DriveFind(std::function<void(FindUnitDialog&)> drive) {
    dialogs.Expect("Find", [drive](ModalDialog& d) {
      return test::ExecDriven(d, [&drive](QDialog& q) { drive(dynamic_cast<FindUnitDialog&>(q)); });
    });
  }
  // Ctrl+K in the main window, as the user presses it.
  void PressCtrlK() {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : Window();
    QTest::keyClick(target, Qt::Key_K, Qt::ControlModifier);
  }
  // Find Unit: types `text` into the box and presses Enter (with `mods`).
  void FindAndEnter(const char* text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    DriveFind([text, mods](FindUnitDialog& d) {
      QTest::keyClicks(d.TextBox(), text);
      test::KeyToFocus(Qt::Key_Return, mods);
    });
    PressCtrlK();
  }

  Shown Now() {
    return {State().currentCategory,
            State().currentLevel,
            LeftUnit(),
            RightUnit(),
            LeftText(),
            RightText(),
            C().leftValue->isEnabled(),
            State().lastListChanged};
  }

  // Runs `viaFind` on one start and `byHand` on a second start from the
  // same files: the window, and the settings it saves on closing, agree.
  // The files are then as they were before.
  void ExpectSameAsByHand(const std::function<void()>& before, const std::function<void()>& viaFind,
                          const std::function<void()>& byHand) {
    const std::string data = test::ReadText(DataPath());
    const std::string ini = IniText();
    ASSERT_TRUE(StartFind());
    before();
    viaFind();
    const Shown found = Now();
    Window()->close();
    session.reset();
    const std::string iniFound = IniText();

    test::WriteText(DataPath(), data);
    test::WriteText(IniPath(), ini);
    ASSERT_TRUE(StartFind());
    before();
    byHand();
    EXPECT_EQ(found, Now());
    Window()->close();
    session.reset();
    EXPECT_EQ(iniFound, IniText());
    test::WriteText(DataPath(), data);
    test::WriteText(IniPath(), ini);
  }

  std::unique_ptr<ProgramFindUnit> find;
};

TEST_F(FindWindowTest, RowsFollowEachKeystroke) {
  SetView(WEIGHT, "Kilogram", "Gram");
  ASSERT_TRUE(StartFind());
  std::vector<std::vector<std::string>> seen;
  std::string note;
  DriveFind([&](FindUnitDialog& d) {
    EXPECT_EQ(QApplication::focusWidget(), d.TextBox());
    EXPECT_EQ(d.Matches()->count(), 0);
    EXPECT_FALSE(d.FromButton()->isEnabled());
    for (const char* key : {"k", "i", "l", "o", "m"}) {
      QTest::keyClicks(QApplication::focusWidget(), key);
      seen.push_back(RowTexts(*d.Matches()));
    }
    note = ToStdString(d.NoteLine()->text());
    EXPECT_EQ(d.Matches()->currentRow(), 0);
    EXPECT_TRUE(d.FromButton()->isEnabled());
    test::KeyToFocus(Qt::Key_Escape);
  });
  PressCtrlK();
  ASSERT_EQ(dialogs.opened, std::vector<std::string>{"Find"});
  ASSERT_EQ(seen.size(), 5u);
  // "k": km is Kilometre's symbol, and kg Kilogram's: exact ones first, the
  // current category's (Weight) before the others.
  ASSERT_FALSE(seen[0].empty());
  EXPECT_EQ(seen[2].front(), "Kilogram \xE2\x80\x94 Weight");  // "kil"
  EXPECT_EQ(seen[4], (std::vector<std::string>{"Kilometre \xE2\x80\x94 Distance",
                                               "Kilometres per Hour \xE2\x80\x94 Speed"}));
  EXPECT_EQ(note, "2 units found.");
}

TEST_F(FindWindowTest, EnterPutsTheUnitInTheFromListAsChoosingItByHand) {
  // From a view of another category, and from All Categories.
  SetView(ALL_CATEGORIES, "Gram (Wei)", "Kilogram (Wei)");
  ExpectSameAsByHand([] {}, [this] { FindAndEnter("kilometre"); },
                     [this] {
                       Window()->Command(cmd::CategoryCommand(DISTANCE));
                       ClickUnit(C().leftUnits, "Kilometre");
                     });
  SetView(WEIGHT, "Kilogram", "Gram");
  auto before = [this] { Type(C().leftValue, "3"); };
  ExpectSameAsByHand(
      before, [this] { FindAndEnter("kilometre"); },
      [this] {
        Window()->Command(cmd::CategoryCommand(DISTANCE));
        ClickUnit(C().leftUnits, "Kilometre");
      });
  // And what that is: Distance, with the other list as the category change
  // left it (nothing remembered there: the first unit).
  ASSERT_TRUE(StartFind());
  FindAndEnter("km");
  EXPECT_EQ(State().currentCategory, DISTANCE);
  EXPECT_EQ(LeftUnit(), "Kilometre");
  EXPECT_EQ(RightUnit(), "Centimetre");
  EXPECT_EQ(Window()->focusWidget(), C().leftUnits);  // where a click leaves it
}

TEST_F(FindWindowTest, ShiftEnterPutsTheUnitInTheToList) {
  // The same category: the From unit stays, the value is converted again.
  SetView(DISTANCE, "Kilometre", "Metre");
  auto typed = [this] { Type(C().leftValue, "3"); };
  ExpectSameAsByHand(
      typed, [this] { FindAndEnter("cm", Qt::ShiftModifier); },
      [this] { ClickUnit(C().rightUnits, "Centimetre"); });
  ASSERT_TRUE(StartFind());
  typed();
  FindAndEnter("cm", Qt::ShiftModifier);
  EXPECT_EQ(Now(), (Shown{DISTANCE, 0, "Kilometre", "Centimetre", "3", "300,000", true, 0}));
  Window()->close();
  session.reset();

  // Another category: the To button, and the From list as the category
  // change leaves it (its remembered pair).
  SetView(WEIGHT, "Pound", "Kilogram");
  SetView(TIME, "Hour", "Minute");  // the view at the start
  ExpectSameAsByHand([] {},
                     [this] {
                       DriveFind([](FindUnitDialog& d) {
                         QTest::keyClicks(d.TextBox(), "gram");
                         QTest::mouseClick(d.ToButton(), Qt::LeftButton);
                       });
                       Window()->Command(cmd::FIND_UNIT);
                     },
                     [this] {
                       Window()->Command(cmd::CategoryCommand(WEIGHT));
                       ClickUnit(C().rightUnits, "Gram");
                     });
}

TEST_F(FindWindowTest, EscAndCancelChangeNothing) {
  SetView(DISTANCE, "Kilometre", "Metre");
  ASSERT_TRUE(StartFind());
  Type(C().leftValue, "3");
  const Shown before = Now();
  const std::string ini = IniText();
  for (bool esc : {true, false}) {
    DriveFind([esc](FindUnitDialog& d) {
      QTest::keyClicks(d.TextBox(), "5 mi to km");
      ASSERT_EQ(d.Matches()->count(), 1);
      if (esc) {
        test::KeyToFocus(Qt::Key_Escape);
      } else {
        QTest::mouseClick(d.CancelButton(), Qt::LeftButton);
      }
    });
    PressCtrlK();
    EXPECT_EQ(Now(), before) << esc;
    EXPECT_EQ(IniText(), ini) << esc;
  }
  EXPECT_EQ(dialogs.opened.size(), 2u);
}

TEST_F(FindWindowTest, AUnitTheLevelHidesSwitchesToTheLowestLevelThatShowsIt) {
  SetView(DISTANCE, "Kilometre", "Metre");
  std::string row;
  ExpectSameAsByHand([] {},
                     [&] {
                       DriveFind([&row](FindUnitDialog& d) {
                         QTest::keyClicks(d.TextBox(), "mile");
                         row = ToStdString(d.Matches()->item(0)->text());
                         test::KeyToFocus(Qt::Key_Return);
                       });
                       PressCtrlK();
                     },
                     [this] {
                       Window()->Command(cmd::LevelCommand(1));
                       ClickUnit(C().leftUnits, "Mile");
                     });
  EXPECT_EQ(row, "Mile \xE2\x80\x94 Distance (switches to Level 2)");
  ASSERT_TRUE(StartFind());
  FindAndEnter("mile");
  EXPECT_EQ(State().currentLevel, 1);
  EXPECT_TRUE(FindMenuAction(*Window()->menuBar(), cmd::LevelCommand(1))->isChecked());
  EXPECT_EQ(LeftUnit(), "Mile");
}

TEST_F(FindWindowTest, AQuestionSetsBothUnitsAndTheValue) {
  SetView(WEIGHT, "Kilogram", "Gram");
  std::vector<std::string> rows;
  ExpectSameAsByHand([] {},
                     [&] {
                       DriveFind([&rows](FindUnitDialog& d) {
                         QTest::keyClicks(d.TextBox(), "5 mi to km");
                         rows = RowTexts(*d.Matches());
                         test::KeyToFocus(Qt::Key_Return);
                       });
                       PressCtrlK();
                     },
                     [this] {
                       Window()->Command(cmd::CategoryCommand(DISTANCE));
                       Window()->Command(cmd::LevelCommand(1));  // Mile is at Level 2 only
                       ClickUnit(C().leftUnits, "Mile");
                       ClickUnit(C().rightUnits, "Kilometre");
                       Type(C().leftValue, "5");
                     });
  EXPECT_EQ(rows, std::vector<std::string>{"5 Mile = 8.04672 Kilometre (switches to Level 2)"});
  ASSERT_TRUE(StartFind());
  FindAndEnter("5 mi to km");
  EXPECT_EQ(Now(), (Shown{DISTANCE, 1, "Mile", "Kilometre", "5", "8.04672", true, 0}));
  EXPECT_EQ(Window()->focusWidget(), C().leftValue);  // where typing leaves it

  // World Time takes a time of day; its view opens at the level of the view
  // before, as it remembers none.
  FindAndEnter("12:30 GMT to Tokyo");
  EXPECT_EQ(Now(), (Shown{WORLD_TIME, 1, "GMT", "Tokyo", "12:30", "21:30", true, 0}));
}

TEST_F(FindWindowTest, AQuestionWithoutAnAnswerSaysWhyAndOffersTheUnits) {
  ASSERT_TRUE(StartFind());
  DriveFind([](FindUnitDialog& d) {
    QTest::keyClicks(d.TextBox(), "1 mile to kg");
    EXPECT_EQ(RowTexts(*d.Matches()),
              (std::vector<std::string>{"Mile \xE2\x80\x94 Distance (switches to Level 2)",
                                        "Kilogram \xE2\x80\x94 Weight"}));
    EXPECT_NE(d.NoteLine()->text().indexOf("only units of one category convert"), -1);
    // The line is what a screen reader in the box hears too.
    EXPECT_EQ(d.TextBox()->accessibleDescription(), d.NoteLine()->text());
    // The second row is Kilogram: Down in the box moves to it.
    test::KeyToFocus(Qt::Key_Down);
    EXPECT_EQ(d.Matches()->currentRow(), 1);
    test::KeyToFocus(Qt::Key_Return, Qt::ShiftModifier);
  });
  PressCtrlK();
  EXPECT_EQ(State().currentCategory, WEIGHT);
  EXPECT_EQ(RightUnit(), "Kilogram");
}

TEST_F(FindWindowTest, TheClockUnitGoesOnlyToTheFromList) {
  ASSERT_TRUE(StartFind());
  DriveFind([](FindUnitDialog& d) {
    QTest::keyClicks(d.TextBox(), "current time");
    ASSERT_GE(d.Matches()->count(), 1);
    EXPECT_EQ(ToStdString(d.Matches()->item(0)->text()), "<Current Time> \xE2\x80\x94 World Time");
    EXPECT_TRUE(d.FromButton()->isEnabled());
    EXPECT_FALSE(d.ToButton()->isEnabled());
    test::KeyToFocus(Qt::Key_Return, Qt::ShiftModifier);  // refused: the dialog stays
    EXPECT_TRUE(d.isVisible());
    test::KeyToFocus(Qt::Key_Return);
  });
  PressCtrlK();
  EXPECT_EQ(State().currentCategory, WORLD_TIME);
  EXPECT_EQ(LeftUnit(), "<Current Time>");
}

TEST_F(FindWindowTest, KeyboardCompleteAndNamedForScreenReaders) {
  ASSERT_TRUE(StartFind());
  DriveFind([](FindUnitDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Find Unit");
    const struct {
      QWidget* control;
      const char* name;
    } named[] = {{d.TextBox(), "Unit or question"}, {d.Matches(), "Matches"},
                 {d.FromButton(), "From"},          {d.ToButton(), "To"},
                 {d.HelpButton(), "Help"},          {d.CancelButton(), "Cancel"}};
    for (const auto& n : named) {
      QAccessibleInterface* a = QAccessible::queryAccessibleInterface(n.control);
      ASSERT_NE(a, nullptr) << n.name;
      EXPECT_EQ(a->text(QAccessible::Name), n.name);
    }
    QTest::keyClicks(d.TextBox(), "metre");
    // Tab goes round the controls in their order.
    for (const auto& n : named) {
      EXPECT_EQ(QApplication::focusWidget(), n.control) << n.name;
      test::KeyToFocus(Qt::Key_Tab);
    }
    EXPECT_EQ(QApplication::focusWidget(), d.TextBox());
    // Alt+M into the list, Down to the second row, Enter there.
    test::KeyToFocus(Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), d.Matches());
    test::KeyToFocus(Qt::Key_Down);
    EXPECT_EQ(d.Matches()->currentRow(), 1);
    test::KeyToFocus(Qt::Key_Return);
  });
  PressCtrlK();
  EXPECT_EQ(dialogs.opened, std::vector<std::string>{"Find"});
  // "Metre" first, then the names that begin with it.
  EXPECT_EQ(State().currentCategory, 7);
  EXPECT_EQ(LeftUnit(), "Metres per Second");
}

TEST_F(FindWindowTest, HelpAndF1ShowTheFindUnitPage) {
  ASSERT_TRUE(StartFind());
  DriveFind([](FindUnitDialog& d) {
    QTest::mouseClick(d.HelpButton(), Qt::LeftButton);
    test::KeyToFocus(Qt::Key_F1);
    QCoreApplication::processEvents();  // F1 in a dialog is handled after the key
    test::KeyToFocus(Qt::Key_Escape);
  });
  PressCtrlK();
  EXPECT_EQ(State().helpContext, topic::FIND_UNIT);
  EXPECT_EQ(help.calls, (std::vector<std::string>{"topic 123", "topic 123"}));
}

TEST_F(FindWindowTest, TheIndexFollowsTheTablesAndTheEditLockLeavesFindUnit) {
  Ini().WriteInt("Tolvan", "Edit", 0);
  ASSERT_TRUE(StartFind());
  EXPECT_TRUE(FindMenuAction(*Window()->menuBar(), cmd::FIND_UNIT)->isEnabled());
  auto rowsOf = [this](const char* text) {
    std::vector<std::string> rows;
    DriveFind([&rows, text](FindUnitDialog& d) {
      QTest::keyClicks(d.TextBox(), text);
      rows = RowTexts(*d.Matches());
      test::KeyToFocus(Qt::Key_Escape);
    });
    PressCtrlK();
    return rows;
  };
  EXPECT_TRUE(rowsOf("furlong").empty());
  // A conversion added since (as an import or a Guidester adds it).
  session->Data()[DISTANCE].conversions.push_back(MakeConversion("Furlong", "Metre", 201.168L, 0));
  EXPECT_EQ(rowsOf("furlong"), std::vector<std::string>{"Furlong \xE2\x80\x94 Distance"});
}

TEST_F(FindWindowTest, AnUnreadableAliasTableIsToldOnceAndNamesStillFind) {
  ASSERT_TRUE(StartFind(dir / "missing.tsv"));
  for (int i = 0; i < 2; ++i) {
    std::vector<std::string> rows;
    DriveFind([&rows](FindUnitDialog& d) {
      QTest::keyClicks(d.TextBox(), "kilomet");
      rows = RowTexts(*d.Matches());
      test::KeyToFocus(Qt::Key_Escape);
    });
    PressCtrlK();
    EXPECT_EQ(rows.front(), "Kilometre \xE2\x80\x94 Distance");
  }
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text.rfind(MSG_CANT_READ_ALIASES, 0), 0u) << messages.shown[0].text;
  EXPECT_NE(messages.shown[0].text.find("missing.tsv"), std::string::npos);
}

}  // namespace
}  // namespace tolvan
