// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile input to the running window: settings files that no release of the
// program wrote, and a stop while the first start's notice is open.
#include <QTimer>
#include <fstream>

#include "tests/support/window_fixture.h"

namespace tolvan {
namespace {

class HostileTest : public WindowTest {
 protected:
  void WriteIni(const std::string& text) {
    std::ofstream out(IniPath(), std::ios::binary | std::ios::trunc);
    out << text;
  }
  // What every start must give, whatever the file said.
  void ExpectSaneWindow(const std::string& label) {
    EXPECT_GE(State().currentCategory, 0) << label;
    EXPECT_LE(State().currentCategory, ALL_CATEGORIES) << label;
    EXPECT_GE(State().currentLevel, 0) << label;
    EXPECT_LE(State().currentLevel, 3) << label;
    EXPECT_GE(State().display.currencyDecimals, 0) << label;
    EXPECT_LE(State().display.currencyDecimals, 17) << label;
    EXPECT_GE(State().display.generalDecimals, 0) << label;
    EXPECT_LE(State().display.generalDecimals, 17) << label;
    EXPECT_LE(Window()->height(), screen.screen.height) << label;
    EXPECT_GE(Window()->height(), Window()->minimumHeight()) << label;
  }
};

TEST_F(HostileTest, GarbageSettingsStartAndCloseCleanly) {
  const std::string base = "[Tolvan]\nCalculator=0\nSetTimeZone=0\n";
  const std::string longText(5000, 'M');
  const std::string cases[] = {
      base + "Category=0\nUserLevel=0",
      base + "Category=10\nUserLevel=5",
      base + "Category=-5\nUserLevel=-5",
      base + "Category=99999\nUserLevel=99999",
      base + "Category=abc\nUserLevel=abc",
      base + "Category=99999999999999999999\nUserLevel=-99999999999999999999",
      base + "CurrencyDec=99999\nGeneralDec=-99999\nCategory=2",
      base + "CurrencyDec=abc\nGeneralDec=2147483647",
      base +
          "Commas=99999\nChangeSelectedUnit=-1\nCurrencyZero=7\nGeneralZero=-9\n"
          "AlwaysOnTop=77\nCalculator=5\nEdit=abc",
      base + "X=99999\nY=99999\nH=300",
      base + "X=-99999\nY=-99999\nH=300",
      base + "X=10\nY=10\nH=0",
      base + "X=10\nY=10\nH=-1",
      base + "X=10\nY=10\nH=99999",
      base + "X=10\nY=10\nH=2147483647",
      base + "X=-2147483648\nY=-2147483648\nH=-2147483648",
      base + "X=abc\nY=abc\nH=abc",
      base + "Category=2\n[Distance]\nFrom=" + longText + "\nTo=" + longText + "\nUserLevel=99",
      base + "Category=2\n[Distance]\nFrom=\xff\xfe\x80\x01Metre\nTo=Mi\xc3\x28le\nUserLevel=-3",
      base +
          "Category=10\n[All Categories]\nFrom=\xe9\xe9\xe9\xe9\xe9\xe9\xe9\xe9\xe9\xe9\xe9\xe9"
          "\xe9\xe9\xe9\xe9\xe9\xe9\xe9\xe9\xe9\xe9\xe9\xe9\xe9\xe9\xe9\xe9\xe9\xe9\nTo=\xc3",
      base + "[MostRecentlyUsed]\nFrom1=" + longText + "\nTo1=\xff\xff\nCat1=99\nUse1=-4\n",
      base + "UserLevel=3\n[UserLevels]\nLevel1=0\nLevel2=0\nLevel3=0\nLevel4=0",
      base + "OffsetToGMT=999999\nTimeOffsetOn=5\nCategory=4",
      std::string("[Tolvan]\0\nCalculator=0\nSetTimeZone=0\nCategory=2\0\n", 44),
      "[Tolvan\nCalculator\n=0\n[[]]]\n=\n==\n[Tolvan]\nCategory=3\nSetTimeZone=0\n",
  };
  for (const std::string& ini : cases) {
    WriteIni(ini);
    ASSERT_TRUE(Start()) << ini;
    ExpectSaneWindow(ini.substr(0, 120));
    Type(C().leftValue, "12");
    Window()->close();
    session.reset();
    // The next start reads back what the close wrote.
    ASSERT_TRUE(Start()) << ini;
    ExpectSaneWindow("again: " + ini.substr(0, 120));
    session.reset();
  }
}

TEST_F(HostileTest, StoredHeightIsHeldToTheScreen) {
  struct Case {
    int h;
    int outer;  // the outer height the window gets
  } cases[] = {
      {300, 300},         {776, 776},  // the screen and its sizing borders
      {777, 776},         {99999, 776}, {2147483647, 776}, {0, 273},  // the minimum tracking height
      {-2147483648, 273},
  };
  for (const Case& c : cases) {
    ProfileStore ini = Ini();
    ini.WriteInt("Tolvan", "X", 10);
    ini.WriteInt("Tolvan", "Y", 10);
    ini.WriteText("Tolvan", "H", std::to_string(c.h));
    ASSERT_TRUE(Start());
    EXPECT_EQ(Window()->height() + 27, c.outer) << c.h;
    Window()->close();
    EXPECT_EQ(Ini().ReadInt("Tolvan", "H", 0), c.outer) << c.h;
    session.reset();
  }
}

// Stopping the program (a stop signal closes the window) while the first
// start's notice is still open: the message loop must not start after it,
// as nothing would ever end it.
TEST_F(HostileTest, WindowClosedBeforeTheLoopEndsTheProgram) {
  class ClosingBoxes : public FakeMessageBoxes {
   public:
    std::function<void()> onNotice;
    MsgAnswer Show(const MessageRequest& request) override {
      if (request.caption == "Setting Up Current Time" && onNotice) onNotice();
      return FakeMessageBoxes::Show(request);
    }
  } boxes;
  std::filesystem::remove(IniPath());  // a first start
  PlatformServices services{boxes, timers,    clock,   cursor,   screen,
                            help,  clipboard, dialogs, instance, countryCode};
  session = std::make_unique<ProgramSession>(services, DataPath(), IniPath());
  ASSERT_TRUE(session->Start());
  boxes.onNotice = [this] { Window()->close(); };
  session->Show();
  ASSERT_TRUE(Window()->Closed());
  bool loopRan = false;
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [&] {
    loopRan = true;
    QCoreApplication::quit();
  });
  watchdog.start(2000);
  EXPECT_EQ(session->Run(), 0);
  EXPECT_FALSE(loopRan);
}

}  // namespace
}  // namespace tolvan
