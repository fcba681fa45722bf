#pragma once
// The values the main window and its collaborators share, and the services
// and later features they reach through plain references.
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "data/categories.h"
#include "mainwin/logic/mainwin_logic.h"

class QPainter;
class QPoint;
class QRect;

namespace tolvan {

class Clipboard;
class Clock;
class CursorService;
class DataFile;
class HelpEngine;
class MessageBoxes;
class ProfileStore;
class ScreenMetrics;
class TimerService;
struct ConversionData;
struct EngineState;

// Command numbers of the main window.
namespace cmd {
inline constexpr int LEFT_LIST = 1001;
inline constexpr int RIGHT_LIST = 1002;
inline constexpr int DIGIT_0 = 1010;
inline constexpr int DIGIT_9 = 1019;
inline constexpr int CALC_FIRST = 1010;
inline constexpr int CALC_EQUALS = 1028;
inline constexpr int CALC_OFF = 1029;
inline constexpr int CATEGORY_FIRST = 1031;  // ... 1040 All Categories
inline constexpr int CATEGORY_ALL = 1040;
inline constexpr int LEVEL_FIRST = 1041;  // ... 1044
inline constexpr int LEVEL_LAST = 1044;
inline constexpr int CONTEXT_HELP = 1112;
inline constexpr int RECENT_FIRST = 1114;  // ... 1118
inline constexpr int RECENT_LAST = 1118;
inline constexpr int CLOSE = 1121;
inline constexpr int IMPORT = 40001;
inline constexpr int EXIT = 40003;
inline constexpr int NEW_CONVERSION = 40006;
inline constexpr int EDIT_CONVERSION = 40007;
inline constexpr int DELETE_CONVERSION = 40008;
inline constexpr int QUICK_EDIT = 40036;
inline constexpr int PREFERENCES = 40038;
inline constexpr int ALWAYS_ON_TOP = 40039;
inline constexpr int CALCULATOR = 40040;
inline constexpr int FOCUS_NEXT = 40044;
inline constexpr int FOCUS_PREVIOUS = 40045;
inline constexpr int SHOW_FULL_LEFT = 40046;
inline constexpr int SHOW_FULL_RIGHT = 40047;
inline constexpr int EDIT_USER_LEVELS = 40049;
}  // namespace cmd

enum class Side { Left, Right };
inline Side Other(Side s) { return s == Side::Left ? Side::Right : Side::Left; }

// The window values of the main window.
struct MainWindowState {
  int layoutScale = 100;
  int stripTop = 3;
  bool calculatorShown = false;
  bool topmost = false;
  Category currentCategory = 0;
  int currentLevel = 0;
  Category lastFilledCategory = 0;
  int lastListChanged = 0;  // 1 left list, 0 right list
  DisplaySettings display;
  int helpContext = 0;
};

// The services of the platform the window uses; all outlive the window.
struct MainWindowServices {
  MessageBoxes& messages;
  TimerService& timers;
  Clock& clock;
  CursorService& cursor;
  ScreenMetrics& screen;
  HelpEngine& help;
  ProfileStore& settings;
  DataFile& dataFile;
  ConversionData& data;
  EngineState& engine;
  int countryCode = 0;
};

// Features that arrive with later parts of the program. A dialog hook runs
// its dialog and returns the dialog's result; the window does what belongs
// around it (saving the selection, refilling, re-entering the source side).
// A command without a hook does nothing.
struct MainWindowHooks {
  std::map<int, std::function<int()>> dialogs;     // by command number
  std::function<int()> quickEditFromList;          // double-click on a unit list
  std::function<int()> firstRunPreferences;        // Preferences after the notice
  std::map<int, std::function<void()>> commands;   // other commands by number
  std::function<void(int command)> calculatorKey;  // 1010..1029 when no edit takes it
  std::function<void()> calculatorClear;           // clear all
  std::function<void()> saveRecent;                // at close
  std::function<void()> postQuit;                  // ends the message loop after close
  // F1 in a modal dialog (code 0) or an open menu (code 2); without it the
  // help engine shows the topic of helpContext.
  std::function<void(int code)> contextHelp;
  // The status line: painted inside the client's paint (the text's place is
  // MainWindow::StatusTextRect), and told where the pointer moves.
  std::function<void(QPainter& painter, const QRect& textRect)> paintStatusLine;
  std::function<void(const QPoint& at)> pointerMoved;
};

}  // namespace tolvan
