// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>

#include "qt/platform/program_text.h"
#include "qt/platform/qt_message_boxes.h"

namespace tolvan {
namespace {

// Checks how the program's own message requests become Qt message boxes and how the pressed button
// becomes an answer again. Mapping a request gives a plain setup of title, text, icon and buttons,
// so the mapping tests compare values without opening a box. The last test does open real modal
// boxes: its condition callback runs during the wait, and from there it looks at the box or
// presses its button.
TEST(MessageBoxMapping, IconsAndButtonSets) {
  using B = QMessageBox;
  struct Case {
    MsgIcon icon;
    MsgButtons buttons;
    QMessageBox::Icon qicon;
    QMessageBox::StandardButtons qbuttons;
    // The button for Enter and the one for Escape. With a lone OK both are the same; otherwise
    // Escape takes Cancel where there is one, and No for a plain yes-or-no question.
    QMessageBox::StandardButton def, escape;
  };
  const Case cases[] = {
      {MsgIcon::Stop, MsgButtons::Ok, B::Critical, B::Ok, B::Ok, B::Ok},
      {MsgIcon::None, MsgButtons::OkCancel, B::NoIcon, B::Ok | B::Cancel, B::Ok, B::Cancel},
      {MsgIcon::Information, MsgButtons::YesNo, B::Information, B::Yes | B::No, B::Yes, B::No},
      {MsgIcon::Question, MsgButtons::YesNoCancel, B::Question, B::Yes | B::No | B::Cancel, B::Yes,
       B::Cancel},
      {MsgIcon::Exclamation, MsgButtons::Ok, B::Warning, B::Ok, B::Ok, B::Ok},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.icon));
    MessageRequest r{"Import Complete"};
    r.icon = c.icon;
    r.buttons = c.buttons;
    MessageBoxSetup setup = MapMessageRequest(r);
    EXPECT_EQ(setup.title, "Tolvan");
    EXPECT_EQ(setup.icon, c.qicon);
    EXPECT_EQ(setup.buttons, c.qbuttons);
    EXPECT_EQ(setup.defaultButton, c.def);
    EXPECT_EQ(setup.escapeButton, c.escape);
  }
}

TEST(MessageBoxMapping, TextsAndCaption) {
  MessageRequest r{"Unable to start timer\r\nWorld Time clock will not function correctly"};
  // A caption given in the request replaces the program's name as the title.
  r.caption = "Setting Up Current Time";
  MessageBoxSetup setup = MapMessageRequest(r);
  EXPECT_EQ(setup.title, "Setting Up Current Time");
  EXPECT_EQ(setup.text, "Unable to start timer\nWorld Time clock will not function correctly");
  // The typographic apostrophe, as UTF-8 and as the Windows code page's byte.
  EXPECT_EQ(MessageText("Don\xE2\x80\x99t"), QString::fromUtf8("Don\u2019t"));
  // A lone 92 byte is not valid UTF-8, so the text is read by the Windows code page instead, where
  // it is the same apostrophe.
  EXPECT_EQ(MessageText("Don\x92t"), QString::fromUtf8("Don\u2019t"));
  EXPECT_EQ(ToQString("caf\xE9"), QString::fromUtf8("caf\u00E9"));
  // The expected literal is split because C is a hex digit and would otherwise be read as part of
  // the escape before it.
  EXPECT_EQ(ToStdString(QString::fromUtf8("\u00B0C")),
            "\xC2\xB0"
            "C");
}

TEST(MessageBoxMapping, Answers) {
  using B = QMessageBox;
  struct Case {
    QMessageBox::StandardButton pressed;
    MsgButtons buttons;
    MsgAnswer answer;
  };
  const Case cases[] = {
      {B::Ok, MsgButtons::Ok, MsgAnswer::Ok},
      {B::Cancel, MsgButtons::OkCancel, MsgAnswer::Cancel},
      {B::Yes, MsgButtons::YesNoCancel, MsgAnswer::Yes},
      {B::No, MsgButtons::YesNo, MsgAnswer::No},
      // Closed another way: what Escape gives.
      {B::NoButton, MsgButtons::Ok, MsgAnswer::Ok},
      {B::NoButton, MsgButtons::OkCancel, MsgAnswer::Cancel},
      {B::NoButton, MsgButtons::YesNo, MsgAnswer::No},
      {B::NoButton, MsgButtons::YesNoCancel, MsgAnswer::Cancel},
  };
  for (const Case& c : cases) EXPECT_EQ(MapMessageAnswer(c.pressed, c.buttons), c.answer);
}

// The wait for another program: no box while the moment lasts; then a box
// with the notice and Cancel only, which goes by itself once it is over.
TEST(MessageBoxWait, ShowsTheNoticeOnlyAfterAMomentAndClosesItByItself) {
  QtMessageBoxes boxes;
  const MessageRequest notice{"Another program is writing\r\nthe lock file", PROGRAM_NAME,
                              MsgIcon::Information};
  struct Seen {
    QString text;
    QMessageBox::StandardButtons buttons;
  };
  // Null when no modal widget is open or when the open one is not a message box.
  auto box = [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); };

  // Over within the moment: no box at all.
  boxes.SetWaitTiming(60000, 1);
  // The condition holds at its third call, far inside the 60000 set above, so the wait has to ask
  // repeatedly and end without a box.
  int calls = 0;
  bool boxSeen = false;
  EXPECT_TRUE(boxes.WaitUntil(notice, [&] {
    boxSeen = boxSeen || box() != nullptr;
    return ++calls == 3;
  }));
  EXPECT_FALSE(boxSeen);

  // Longer: the box, closed by itself when it is over.
  boxes.SetWaitTiming(0, 1);
  std::vector<Seen> seen;
  // The condition holds only once it sees the box, so this wait can end only if the condition is
  // still asked while the box is open.
  EXPECT_TRUE(boxes.WaitUntil(notice, [&] {
    if (QMessageBox* b = box()) {
      seen.push_back({b->text(), b->standardButtons()});
      return true;
    }
    return false;
  }));
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].text, "Another program is writing\nthe lock file");
  EXPECT_EQ(seen[0].buttons, QMessageBox::Cancel);
  EXPECT_EQ(box(), nullptr);

  // Cancel pressed: false, however long it would have lasted.
  EXPECT_FALSE(boxes.WaitUntil(notice, [&] {
    // The condition never holds here, which leaves the click on Cancel as the only way out of the
    // wait.
    if (QMessageBox* b = box()) b->button(QMessageBox::Cancel)->click();
    return false;
  }));
  EXPECT_EQ(box(), nullptr);
}

}  // namespace
}  // namespace tolvan
