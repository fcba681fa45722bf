// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The values of the main window that its collaborators and the dialogs it
// opens share, and the services they reach.
#include "core/data/categories.h"
#include "core/platform/help_topics.h"
#include "core/platform/services.h"
#include "core/window/display_settings.h"

namespace tolvan {

class DataFile;
class ProfileStore;
struct ConversionData;
struct EngineState;

struct MainWindowState {
  int layoutScale = 100;
  int stripTop = 3;
  bool calculatorShown = false;
  bool topmost = false;
  // The window is a Wayland surface (ScreenMetrics::Wayland): Always On Top
  // is greyed, and the window holds its width itself.
  bool wayland = false;
  Category currentCategory = 0;
  int currentLevel = 0;
  Category lastFilledCategory = 0;
  int lastListChanged = 0;  // 1 left list, 0 right list
  DisplaySettings display;
  int helpContext = topic::AT_START;
};

// The platform services and the program's tables, settings and engine; all
// outlive the window.
struct MainWindowServices : PlatformServices {
  ProfileStore& settings;
  DataFile& dataFile;
  ConversionData& data;
  EngineState& engine;
};

}  // namespace tolvan
