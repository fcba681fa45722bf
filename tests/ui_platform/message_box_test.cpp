// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "qt/platform/program_text.h"
#include "qt/platform/qt_message_boxes.h"

namespace tolvan {
namespace {

TEST(MessageBoxMapping, IconsAndButtonSets) {
  using B = QMessageBox;
  struct Case {
    MsgIcon icon;
    MsgButtons buttons;
    QMessageBox::Icon qicon;
    QMessageBox::StandardButtons qbuttons;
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
  r.caption = "Setting Up Current Time";
  MessageBoxSetup setup = MapMessageRequest(r);
  EXPECT_EQ(setup.title, "Setting Up Current Time");
  EXPECT_EQ(setup.text, "Unable to start timer\nWorld Time clock will not function correctly");
  // The typographic apostrophe, as UTF-8 and as the Windows code page's byte.
  EXPECT_EQ(MessageText("Don\xE2\x80\x99t"), QString::fromUtf8("Don\u2019t"));
  EXPECT_EQ(MessageText("Don\x92t"), QString::fromUtf8("Don\u2019t"));
  EXPECT_EQ(ToQString("caf\xE9"), QString::fromUtf8("caf\u00E9"));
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

}  // namespace
}  // namespace tolvan
