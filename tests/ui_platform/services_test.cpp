// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include "qt/platform/program_dialog.h"
#include "qt/platform/qt_services.h"
#include "qt/platform/qt_single_instance.h"
#include "qt/platform/qt_timer_service.h"
#include "tests/support/ui_fakes.h"

namespace tolvan {
namespace {

TEST(QtTimers, StartRestartStopAndTicks) {
  QtTimerService timers;
  std::vector<int> ticks;
  timers.SetHandler(MAIN_WINDOW, [&](int timer) { ticks.push_back(timer); });
  EXPECT_FALSE(timers.IsRunning(MAIN_WINDOW, CLOCK_TIMER));
  // An interval of 0 is refused and leaves nothing running.
  EXPECT_FALSE(timers.Start(MAIN_WINDOW, CLOCK_TIMER, 0));
  ASSERT_TRUE(timers.Start(MAIN_WINDOW, SPIN_TIMER, 1));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !ticks.empty(); }, 5000));
  EXPECT_EQ(ticks.front(), SPIN_TIMER);
  // Starting a timer that is already running succeeds and takes the new interval. No events are
  // processed from here on, so no further tick is delivered.
  EXPECT_TRUE(timers.Start(MAIN_WINDOW, SPIN_TIMER, 100));  // restart
  EXPECT_TRUE(timers.IsRunning(MAIN_WINDOW, SPIN_TIMER));
  timers.Stop(MAIN_WINDOW, SPIN_TIMER);
  timers.Stop(MAIN_WINDOW, CLOCK_TIMER);  // not running: harmless
  EXPECT_FALSE(timers.IsRunning(MAIN_WINDOW, SPIN_TIMER));
}

TEST(QtServices, ClipboardAndCursor) {
  QtClipboard clipboard;
  ASSERT_TRUE(clipboard.PutText("1,234.5"));
  EXPECT_TRUE(clipboard.HasText());
  EXPECT_EQ(clipboard.GetText().value_or(""), "1,234.5");
  QGuiApplication::clipboard()->clear();
  // A cleared clipboard must give no value at all, not an empty string.
  EXPECT_FALSE(clipboard.GetText().has_value());

  QtCursor cursor;
  cursor.ShowWait();
  // Qt keeps override cursors on a stack. Two ShowWait calls followed by one ShowArrow must still
  // leave no override, or the wait cursor would stay on screen.
  cursor.ShowWait();
  EXPECT_TRUE(cursor.WaitShowing());
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  cursor.ShowArrow();
  EXPECT_FALSE(cursor.WaitShowing());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(QtSingleInstance, SecondStartBringsTheFirstForward) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("tolvan-test");
  int activations = 0;
  {
    // The first copy has to stay alive while the second claims. Leaving the block destroys both,
    // which frees the name for the next start.
    QtSingleInstance first(path);
    ASSERT_TRUE(first.Claim([&] { ++activations; }));
    QtSingleInstance second(path);
    EXPECT_FALSE(second.Claim([] { FAIL() << "the second copy is never activated"; }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return activations == 1; }, 5000));
  }
  // The first copy has gone: the next start runs.
  {
    QtSingleInstance again(path);
    EXPECT_TRUE(again.Claim([] {}));
  }
  // A copy that died left its lock and socket behind: both are stale.
  QFile lock(path + ".lock");
  ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
  // The lock names a process number far above the usual range, followed by a program name and this
  // machine's host name. The host matters because a process number can be checked only on the
  // machine it belongs to.
  lock.write("999999999\ntolvan\n" + QSysInfo::machineHostName().toUtf8() + "\n");
  lock.close();
  QFile socket(path);
  ASSERT_TRUE(socket.open(QIODevice::WriteOnly));
  socket.close();
  QtSingleInstance afterCrash(path);
  EXPECT_TRUE(afterCrash.Claim([] {}));
  EXPECT_FALSE(QtSingleInstance::DefaultServerName().isEmpty());
}

// A lock that names no running copy, or that cannot be made at all, must not
// keep the program from starting (it would end without a word).
TEST(QtSingleInstance, DamagedOrImpossibleLockDoesNotStopTheStart) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  auto writeLock = [&](const QString& path, const QByteArray& bytes) {
    QFile lock(path + ".lock");
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(bytes);
  };
  // The explicit length is needed because the data starts with a zero byte, where a plain C string
  // would end.
  writeLock(dir.filePath("garbage"), QByteArray("\0\xff garbage\n\n\n", 14));
  writeLock(dir.filePath("empty"), "");
  // A directory named folder.lock blocks the creation of a lock file with that name, and a path
  // below the ordinary file "plain" cannot exist. Claim must return true in both cases.
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.lock"));
  ASSERT_TRUE(QFile(dir.filePath("plain")).open(QIODevice::WriteOnly));
  for (const char* name : {"garbage", "empty", "folder", "plain/under-a-file"}) {
    QtSingleInstance copy(dir.filePath(name));
    EXPECT_TRUE(copy.Claim([] {})) << name;
  }
  // The damaged lock was replaced by a good one: the next start comes second.
  int activations = 0;
  QtSingleInstance first(dir.filePath("garbage2"));
  writeLock(dir.filePath("garbage2"), "x\n");
  ASSERT_TRUE(first.Claim([&] { ++activations; }));
  QtSingleInstance second(dir.filePath("garbage2"));
  EXPECT_FALSE(second.Claim([] {}));
  EXPECT_TRUE(QTest::qWaitFor([&] { return activations == 1; }, 5000));
}

// Nor does something other than a file in the lock's place, a pipe among
// them (reading it would wait for a writer that never comes).
TEST(QtSingleInstance, APipeInTheLocksPlaceDoesNotStopTheStart) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("tolvan-pipe");
  ASSERT_EQ(::mkfifo(QFile::encodeName(path + ".lock").constData(), 0600), 0);
  QtSingleInstance copy(path);
  EXPECT_TRUE(copy.Claim([] {}));
}

// The running copy's socket is the user's alone from the moment it has a
// name, whatever the umask; its lock is held while it runs, and both go with
// it.
TEST(QtSingleInstance, TheRunningCopysFilesAreTheUsersAndGoWithIt) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("tolvan-private");
  const QByteArray lockName = QFile::encodeName(path + ".lock");
  struct NoUmask {
    mode_t before = ::umask(0);
    ~NoUmask() { ::umask(before); }
  };
  {
    NoUmask noUmask;
    QtSingleInstance running(path);
    ASSERT_TRUE(running.Claim([] {}));
    struct stat info {};
    ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    EXPECT_EQ(info.st_mode & 0077, 0u);
    const int other = ::open(lockName.constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(other, 0);
    EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0);
    ::close(other);
  }
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_FALSE(QFile::exists(path + ".lock"));
}

// Sets an environment variable for the scope (unset when `value` is null).
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const QByteArray* value)
      : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
    if (value != nullptr) {
      qputenv(name, *value);
    } else {
      qunsetenv(name);
    }
  }
  ~ScopedVariable() {
    if (had_) {
      qputenv(name_, old_);
    } else {
      qunsetenv(name_);
    }
  }

 private:
  const char* name_;
  bool had_;
  QByteArray old_;
};

// Without the user's own runtime folder, the lock and the socket go into a
// folder only the user may write (never the shared temporary folder, where
// another user could put a lock there first).
TEST(QtSingleInstance, PlainNamesLiveInAFolderOnlyTheUserMayWrite) {
  QTemporaryDir cache;
  QTemporaryDir openRuntime;
  ASSERT_TRUE(cache.isValid() && openRuntime.isValid());
  QFile::setPermissions(openRuntime.path(), QFileDevice::Permissions(0x7777));
  const QByteArray cachePath = cache.path().toUtf8();
  const QByteArray runtimePath = openRuntime.path().toUtf8();
  const QString name =
      QStringLiteral("tolvan-private-test-%1").arg(QCoreApplication::applicationPid());
  const QString folder = cache.filePath("tolvan");
  for (const QByteArray* runtime : {static_cast<const QByteArray*>(nullptr), &runtimePath}) {
    SCOPED_TRACE(runtime == nullptr ? "no runtime folder" : "a runtime folder others may write");
    ScopedVariable noRuntime("XDG_RUNTIME_DIR", runtime);
    ScopedVariable ownCache("XDG_CACHE_HOME", &cachePath);
    {
      QtSingleInstance first(name);
      EXPECT_EQ(first.Path(), QDir(folder).filePath(name));
      ASSERT_TRUE(first.Claim([] {}));
      EXPECT_TRUE(QFile::exists(QDir(folder).filePath(name + ".lock")));
      EXPECT_FALSE(QFile::exists(QDir(QDir::tempPath()).filePath(name + ".lock")));
      EXPECT_FALSE(QFile::exists(QDir(openRuntime.path()).filePath(name + ".lock")));
      QtSingleInstance second(name);
      EXPECT_FALSE(second.Claim([] {}));
    }
    struct stat info {};
    ASSERT_EQ(::lstat(folder.toLocal8Bit().constData(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(info.st_uid, ::geteuid());
  }
  // A folder of that name that others may write is closed again.
  ASSERT_EQ(::chmod(folder.toLocal8Bit().constData(), 0777), 0);
  {
    ScopedVariable noRuntime("XDG_RUNTIME_DIR", nullptr);
    ScopedVariable ownCache("XDG_CACHE_HOME", &cachePath);
    QtSingleInstance again(name);
    EXPECT_EQ(again.Path(), QDir(folder).filePath(name));
    struct stat info {};
    ASSERT_EQ(::lstat(folder.toLocal8Bit().constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
  }
  // One that another user owns is not used: the program runs, unchecked.
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the folder to another user";
  ASSERT_EQ(::chown(folder.toLocal8Bit().constData(), 65534, 65534), 0);
  ScopedVariable noRuntime("XDG_RUNTIME_DIR", nullptr);
  ScopedVariable ownCache("XDG_CACHE_HOME", &cachePath);
  QtSingleInstance foreign(name);
  EXPECT_TRUE(foreign.Path().isEmpty());
  EXPECT_TRUE(foreign.Claim([] {}));
  QtSingleInstance alsoRuns(name);
  EXPECT_TRUE(alsoRuns.Claim([] {}));
}

// A lock held by a live process that is no running copy (its number reused
// by another program of the same name, or a copy hung before it listened)
// does not stop the start: only a copy that answers does.
TEST(QtSingleInstance, ALockWhoseHolderDoesNotAnswerDoesNotStopTheStart) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("tolvan-silent");
  QLockFile silent(path + ".lock");  // this process, with this program's name
  ASSERT_TRUE(silent.tryLock(0));
  int activations = 0;
  QtSingleInstance starting(path);
  EXPECT_TRUE(starting.Claim([&] { ++activations; }));
  // It answers the next start as the running copy.
  QtSingleInstance next(path);
  EXPECT_FALSE(next.Claim([] {}));
  EXPECT_TRUE(QTest::qWaitFor([&] { return activations == 1; }, 5000));
}

// A minimal dialog with the template name "Full" and one edit for a script to fill in. The edit is
// a child of the dialog, which deletes it.
class NamedDialog : public ProgramDialog {
 public:
  explicit NamedDialog(QWidget* owner) : ProgramDialog(owner, "Full") {
    field = new QLineEdit(this);
  }
  QLineEdit* field;
};

TEST(ProgramDialogs, ScriptedRunnerDrivesTheDialog) {
  QWidget owner;
  owner.setGeometry(100, 100, 500, 400);
  NamedDialog dialog(&owner);
  dialog.SetTemplateSize(177, 78, 100);
  // The size fits the dialog unit factors 7/4 and 13/8, rounded down: 177 * 7 / 4 = 309.75 gives
  // 309, and 78 * 13 / 8 = 126.75 gives 126.
  EXPECT_EQ(dialog.size(), QSize(309, 126));
  EXPECT_EQ(dialog.TemplateName(), "Full");

  FakeDialogRunner runner;
  runner.Expect("Full", [](ModalDialog& d) {
    // Casting to a reference throws std::bad_cast if another kind of dialog arrives, so a mismatch
    // cannot pass silently.
    auto& full = dynamic_cast<NamedDialog&>(d);
    full.field->setText("typed");
    return 1;
  });
  DialogRunner& r = runner;
  EXPECT_EQ(r.Run(dialog), 1);
  EXPECT_EQ(dialog.field->text(), "typed");
  EXPECT_EQ(r.Run(dialog), 0);  // no script left: the default result
  EXPECT_EQ(runner.opened, (std::vector<std::string>{"Full", "Full"}));
}

// A caption with close only: no minimise or maximise box, no context help,
// and hints the window system takes as given rather than completes.
TEST(ProgramDialogs, OfferOnlyClose) {
  QWidget owner;
  owner.show();
  NamedDialog dialog(&owner);
  dialog.show();
  ASSERT_NE(dialog.windowHandle(), nullptr);
  for (Qt::WindowFlags flags : {dialog.windowFlags(), dialog.windowHandle()->flags()}) {
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
  }
  dialog.hide();
}

TEST(QtServices, WaylandPlatforms) {
  EXPECT_TRUE(IsWaylandPlatform("wayland"));
  EXPECT_TRUE(IsWaylandPlatform("wayland-egl"));
  EXPECT_FALSE(IsWaylandPlatform("xcb"));
  EXPECT_FALSE(IsWaylandPlatform("offscreen"));
  EXPECT_FALSE(QtScreenMetrics().Wayland());  // the tests' own platform
}

TEST(ProgramDialogs, OpensCentredOverItsOwner) {
  QWidget owner;
  owner.setGeometry(100, 100, 500, 400);
  owner.show();
  NamedDialog dialog(&owner);
  dialog.SetTemplateSize(100, 50, 100);
  dialog.show();
  // Outer rectangles on both sides, frames included.
  QRect o = owner.frameGeometry(), d = dialog.frameGeometry();
  // Each half is rounded down separately, as the expected value must be too. With no frames, a
  // dialog 175 wide over this owner would start at 100 + 250 - 87 = 263.
  EXPECT_EQ(d.topLeft(),
            QPoint(o.x() + o.width() / 2 - d.width() / 2, o.y() + o.height() / 2 - d.height() / 2));
  dialog.hide();
}

}  // namespace
}  // namespace tolvan
