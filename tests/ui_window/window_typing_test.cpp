// SPDX-License-Identifier: GPL-3.0-or-later
// Typing into the value edits: checks, separators, caret and conversion.
#include "tests/support/window_fixture.h"

namespace tolvan {
namespace {

class TypingTest : public WindowTest {
 protected:
  // Distance, Kilometre on the left and Metre on the right.
  void Distance() {
    SetView(1, "Kilometre", "Metre");
    ASSERT_TRUE(Start());
    ASSERT_EQ(LeftUnit(), "Kilometre");
    ASSERT_EQ(RightUnit(), "Metre");
  }
};

TEST_F(TypingTest, LetterIsUndoneDigitsConvert) {
  Distance();
  FocusAndSelectAll(C().leftValue);
  QTest::keyClicks(C().leftValue, "12a");
  EXPECT_EQ(LeftText(), "12");
  EXPECT_EQ(RightText(), "12,000");
}

TEST_F(TypingTest, SeparatorsAppearWhileTypingAndTheCaretStaysWhereTheTypingIs) {
  Distance();
  FocusAndSelectAll(C().rightValue);
  const char* shown[] = {"1", "12", "123", "1,234", "12,345", "123,456", "1,234,567"};
  const char digits[] = "1234567";
  for (int i = 0; i < 7; ++i) {
    QTest::keyClick(C().rightValue, digits[i]);
    EXPECT_EQ(RightText(), shown[i]);
    EXPECT_EQ(C().rightValue->cursorPosition(), int(std::strlen(shown[i]))) << shown[i];
  }
  EXPECT_EQ(LeftText(), "1,234.567");
  // Typing and deleting inside the number: the separators move, the caret
  // stays after the digit just typed (or before the one after the deleted
  // one), so the next key goes where the user means.
  struct Case {
    const char* start;
    int caret;         // placed before the keys
    const char* keys;  // '<' is Backspace
    const char* shown;
    int caretAfter;
  } cases[] = {
      {"123", 1, "45", "14,523", 4},        {"1234567", 3, "9", "12,934,567", 4},
      {"1234567", 2, "8", "18,234,567", 2}, {"1234567", 5, "<", "123,567", 3},
      {"1234", 1, "<", "234", 0},           {"999", 0, "1", "1,999", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " at " + std::to_string(c.caret) + " + " + c.keys);
    FocusAndSelectAll(C().leftValue);
    QTest::keyClicks(C().leftValue, c.start);
    C().leftValue->setCursorPosition(c.caret);
    for (const char* k = c.keys; *k; ++k) {
      if (*k == '<') {
        QTest::keyClick(C().leftValue, Qt::Key_Backspace);
      } else {
        QTest::keyClick(C().leftValue, *k);
      }
    }
    EXPECT_EQ(LeftText(), c.shown);
    EXPECT_EQ(C().leftValue->cursorPosition(), c.caretAfter);
  }
}

TEST_F(TypingTest, MinusAloneConvertsNothingAndClearingLeavesTheOtherSide) {
  Distance();
  Type(C().leftValue, "3");
  FocusAndSelectAll(C().leftValue);
  QTest::keyClick(C().leftValue, Qt::Key_Backspace);
  EXPECT_EQ(LeftText(), "");
  EXPECT_EQ(RightText(), "3,000");
  QTest::keyClicks(C().leftValue, "-");
  EXPECT_EQ(LeftText(), "-");
  EXPECT_EQ(RightText(), "3,000");
  QTest::keyClicks(C().leftValue, "2");
  EXPECT_EQ(RightText(), "-2,000");
}

TEST_F(TypingTest, DigitKeysTypeIntoTheFocusedEditOnly) {
  Distance();
  FocusAndSelectAll(C().leftValue);
  QTest::keyClick(C().leftValue, Qt::Key_5, Qt::KeypadModifier);
  EXPECT_EQ(LeftText(), "5");
  // With a calculator key focused the digit goes to the calculator instead.
  session.reset();
  Ini().WriteInt("Tolvan", "Calculator", 1);
  ASSERT_TRUE(Start());
  EXPECT_EQ(QApplication::focusWidget(),
            static_cast<QWidget*>(Window()->CalculatorKey(1017)));  // the key "7"
  const std::string before = LeftText();
  const std::string right = RightText();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_4);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Period, Qt::KeypadModifier);
  EXPECT_EQ(LeftText(), before);
  EXPECT_EQ(RightText(), right);
  EXPECT_EQ(C().calculatorDisplay->text(), "4.");
  // Hidden, the calculator has no focused key; the digits still reach it.
  Window()->Command(cmd::CALC_OFF);
  EXPECT_EQ(QApplication::focusWidget(), nullptr);
  QTest::keyClick(Window(), Qt::Key_7);
  QTest::keyClick(Window(), Qt::Key_Plus, Qt::KeypadModifier);
  QTest::keyClick(Window(), Qt::Key_2, Qt::KeypadModifier);
  QTest::keyClick(Window(), Qt::Key_Return);
  EXPECT_EQ(C().calculatorDisplay->text(), "9");
  EXPECT_EQ(LeftText(), before);
}

TEST_F(TypingTest, WorldTimeDropsTheDayMarkAndConverts) {
  SetView(3, "GMT", "Tokyo");
  ASSERT_TRUE(Start());
  // Both sides are set to 0:00 as if typed, the right one last.
  EXPECT_EQ(RightText(), "0:00");
  EXPECT_EQ(LeftText(), "15:00 -");
  EXPECT_EQ(C().leftValue->TypingLimit(), 5);
  FocusAndSelectAll(C().leftValue);
  QTest::keyClicks(C().leftValue, "10:30+");
  EXPECT_EQ(LeftText(), "10:30");
  EXPECT_EQ(RightText(), "19:30");
  FocusAndSelectAll(C().leftValue);
  QTest::keyClicks(C().leftValue, "20:30");
  EXPECT_EQ(RightText(), "5:30 +");
  // An hour over 23 is refused.
  FocusAndSelectAll(C().leftValue);
  QTest::keyClicks(C().leftValue, "24");
  EXPECT_EQ(LeftText(), "2");
}

TEST_F(TypingTest, NoChainShowsNoneAndGraysShowFull) {
  ProfileStore ini = Ini();
  ini.WriteInt("Tolvan", "UserLevel", 4);
  SetView(1, "Light Year", "Metre");
  ASSERT_TRUE(Start());
  ASSERT_EQ(LeftUnit(), "Light Year");
  EXPECT_EQ(LeftText(), "None");
  EXPECT_EQ(RightText(), "None");
  EXPECT_FALSE(C().leftValue->isEnabled());
  EXPECT_FALSE(FindMenuAction(*Window()->menuBar(), cmd::SHOW_FULL_LEFT)->isEnabled());
  ClickUnit(C().leftUnits, "Kilometre");
  EXPECT_TRUE(C().leftValue->isEnabled());
  EXPECT_TRUE(FindMenuAction(*Window()->menuBar(), cmd::SHOW_FULL_RIGHT)->isEnabled());
  EXPECT_EQ(LeftText(), "0");
  EXPECT_EQ(RightText(), "0");
}

// Where the caret of an edit is drawn, after the edit has painted itself.
int CaretX(NotifyEdit* edit) {
  edit->grab();
  return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
}

TEST_F(TypingTest, LongResultsShowTheirLeadingDigits) {
  SetView(1, "Kilometre", "Centimetre");
  ASSERT_TRUE(Start());
  NotifyEdit* right = C().rightValue;
  Type(C().leftValue, "123456789");
  ASSERT_EQ(RightText(), "12,345,678,900,000");
  ASSERT_GT(right->fontMetrics().horizontalAdvance(right->text()), right->width());
  EXPECT_LE(CaretX(right), 2);  // scrolled to the start, not to the end
  // The side recomputed after a unit change as well.
  ClickUnit(C().rightUnits, "Inch");
  ASSERT_GT(right->fontMetrics().horizontalAdvance(right->text()), right->width()) << RightText();
  EXPECT_LE(CaretX(right), 2);
  // The side being typed in keeps its caret where the typing is.
  Type(C().leftValue, "1234567890123");
  EXPECT_EQ(C().leftValue->cursorPosition(), C().leftValue->text().size());
}

TEST_F(TypingTest, CommasOffAndCurrencyDecimals) {
  ProfileStore ini = Ini();
  ini.WriteInt("Tolvan", "Commas", 0);
  SetView(0, "Pound Sterling", "Shilling");
  ASSERT_TRUE(Start());
  Type(C().rightValue, "12345");
  EXPECT_EQ(RightText(), "12345");
  EXPECT_EQ(LeftText(), "617.25");
  Type(C().rightValue, "-");  // no minus for money
  EXPECT_EQ(RightText(), "12345");
}

}  // namespace
}  // namespace tolvan

namespace tolvan {
namespace {

TEST_F(TypingTest, OddTextsNeverBreakTheWindow) {
  Distance();
  struct Case {
    const char* text;  // written as a paste would write it
    const char* left;  // what the left side shows afterwards
  } cases[] = {
      {"1e999", "1e999"},
      {"e5", "1e999"},
      {"-.", "-."},
      {"1e+", "1e+"},
      {"\xC3\xA9", "1e+"},  // é is refused
      {"12345678901234567890123456789", "12,345,678,901,234,567,890,123,456,789"},
  };
  for (const Case& c : cases) {
    C().leftValue->WriteText(QString::fromUtf8(c.text));
    EXPECT_EQ(LeftText(), c.left) << c.text;
    EXPECT_FALSE(RightText().empty()) << c.text;
  }
  C().leftValue->WriteText("1e999");
  EXPECT_NE(RightText().find("e+"), std::string::npos) << RightText();
}

}  // namespace
}  // namespace tolvan

namespace tolvan {
namespace {

TEST_F(TypingTest, UnitNamesInTheOldCodePageConvert) {
  // A name stored as Windows-1252 bytes, as an old import file brings it.
  const std::string angstrom = "\xC5ngstr\xF6m";
  ConversionData data = SampleConversionData();
  data[1].conversions.push_back(MakeConversion(angstrom.c_str(), "Metre", 1e-10L, 0));
  WriteData(data);
  SetView(1, angstrom.c_str(), "Centimetre");
  ASSERT_TRUE(Start());
  EXPECT_EQ(C().leftUnits->CurrentText(), QString::fromUtf8("\u00C5ngstr\u00F6m"));
  EXPECT_TRUE(C().leftValue->isEnabled());
  Type(C().leftValue, "2");
  EXPECT_EQ(RightText(), "0.00000002");
  Window()->close();
  EXPECT_EQ(Ini().ReadText("Distance", "From", "", 30), angstrom);
}

}  // namespace
}  // namespace tolvan
