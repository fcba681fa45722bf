// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The platform services one run of the program uses, made by the entry point
// (or a test, with fakes) and outliving every window.
namespace tolvan {

class Clipboard;
class Clock;
class CursorService;
class DialogRunner;
class HelpEngine;
class MessageBoxes;
class ScreenMetrics;
class SingleInstance;
class TimerService;

struct PlatformServices {
  MessageBoxes& messages;
  TimerService& timers;
  Clock& clock;
  CursorService& cursor;
  ScreenMetrics& screen;
  HelpEngine& help;
  Clipboard& clipboard;
  DialogRunner& dialogs;
  SingleInstance& instance;
  int countryCode = 0;  // the Windows-style country code of the locale
};

}  // namespace tolvan
