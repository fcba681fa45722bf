// SPDX-License-Identifier: GPL-3.0-or-later
// The window fixture's own verdict: a box, a dialog or a file dialog that
// the test did not script fails the test, and so does a scripted answer
// that nothing used. Each case runs the fixture's TearDown inside the test
// and catches the failure it reports.
#include "tests/support/window_fixture.h"

#include <gtest/gtest-spi.h>

#include "core/window/clipboard_rules.h"
#include "tests/support/fake_file_dialogs.h"

namespace tolvan {
namespace {

class FixtureVerdictTest : public WindowTest {
 protected:
  // The clipboard cannot be opened: Copy shows a stop box.
  void CopyToABusyClipboard() {
    clipboard.busy = true;
    SetView(1, "Kilometre", "Metre");
    ASSERT_TRUE(Start());
    Window()->Command(cmd::COPY_RIGHT);
  }
  FakeFileDialogs files;  // a watched fake lives as long as the test
};

TEST_F(FixtureVerdictTest, AnUnscriptedMessageBoxFailsTheTest) {
  CopyToABusyClipboard();
  // The box was answered so that the test could go on, and it is on record.
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{std::string(MSG_CLIPBOARD_BUSY)});
  EXPECT_NONFATAL_FAILURE(WindowTest::TearDown(),
                          "unscripted message box \"The clipboard could not be opened\"");
}

TEST_F(FixtureVerdictTest, TheSameBoxScriptedPasses) {
  messages.Expect(MSG_CLIPBOARD_BUSY);
  CopyToABusyClipboard();
  EXPECT_TRUE(ScriptVerdict().empty());
}

TEST_F(FixtureVerdictTest, AnUnscriptedDialogFailsTheTest) {
  SetView(1, "Kilometre", "Metre");
  ASSERT_TRUE(Start());
  Window()->Command(cmd::SHOW_FULL_RIGHT);
  EXPECT_EQ(dialogs.opened, std::vector<std::string>{"Full"});
  EXPECT_NONFATAL_FAILURE(WindowTest::TearDown(), "unscripted dialog \"Full\"");
}

TEST_F(FixtureVerdictTest, AnUnscriptedFileDialogOfAWatchedFakeFailsTheTest) {
  Watch(files);
  ASSERT_TRUE(Start());
  FileDialogRequest request;
  request.title = "Import";
  EXPECT_FALSE(files.Show(request).has_value());  // cancelled
  EXPECT_NONFATAL_FAILURE(WindowTest::TearDown(), "unscripted file dialog \"Import\"");
}

// Every kind of script entry left over is named.
TEST_F(FixtureVerdictTest, ScriptedAnswersLeftUnusedFailTheTest) {
  const struct Case {
    const char* what;
    std::function<void(FixtureVerdictTest&)> script;
    const char* reported;
  } cases[] = {
      {"an answer", [](FixtureVerdictTest& t) { t.messages.answers.push_back(MsgAnswer::Yes); },
       "1 message box answer(s) never used"},
      {"an expected box", [](FixtureVerdictTest& t) { t.messages.Expect(MSG_CLIPBOARD_BUSY); },
       "expected message box never shown \"The clipboard could not be opened\""},
      {"a dialog", [](FixtureVerdictTest& t) { t.dialogs.Answer("Wiz", 1); },
       "1 script(s) for dialog \"Wiz\" never used"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.script(*this);
    ASSERT_TRUE(Start());
    EXPECT_NONFATAL_FAILURE(WindowTest::TearDown(), c.reported);
  }
}

}  // namespace
}  // namespace tolvan
