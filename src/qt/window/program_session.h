// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Start-up and teardown of the program: one running copy, the first-run
// settings, the two fonts, the accelerators whatever has the focus, the main
// window and the route of F1 from dialogs and menus to its context help.
#include <QFont>
#include <filesystem>
#include <memory>

#include "core/data/conversion_data.h"
#include "core/data/data_file.h"
#include "core/engine/engine.h"
#include "core/settings/profile_store.h"
#include "qt/window/main_window.h"

namespace tolvan {

class AcceleratorFilter;

// Shown once a session, around the settings file's path, when a write fails.
inline constexpr const char* MSG_CANT_WRITE_SETTINGS = "Can't write the settings file\r\n";
inline constexpr const char* MSG_CANT_WRITE_SETTINGS_END =
    "\r\nChanges to the settings may not be kept.";

class ProgramSession {
 public:
  // quitOnClose: the window's close ends every message loop of the
  // application, the modal ones too (tests that make several sessions say
  // false: after that no later loop would run).
  ProgramSession(PlatformServices services, std::filesystem::path dataPath,
                 std::filesystem::path settingsPath, bool quitOnClose = true);
  ~ProgramSession();

  // Start-up up to the message loop, with the features the window opens
  // (made on this session's tables and settings). False when this start
  // ends at once: a copy already runs (it was asked to come forward) or the
  // data could not be loaded.
  bool Start(MainWindowFeatures features = {});
  // Shows the window and, on a first run, the Current Time notice.
  void Show();
  // The message loop; returns the program's result (always 0).
  int Run();
  // A tick of the main window's timer `timer` that the session owns: the
  // settings timer writes the settings changes that wait in memory.
  void Tick(int timer);

  MainWindow* Window() { return window_.get(); }
  ProfileStore& Settings() { return settings_; }
  ConversionData& Data() { return data_; }
  DataFile& File() { return dataFile_; }
  EngineState& Engine() { return engine_; }
  const PlatformServices& Services() const { return services_; }

 private:
  PlatformServices services_;
  ProfileStore settings_;
  ConversionData data_;
  EngineState engine_;
  DataFile dataFile_;
  bool quitOnClose_;
  QFont editFont_;
  QFont listFont_;
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<AcceleratorFilter> accelerators_;
  bool settingsFailureShown_ = false;
};

}  // namespace tolvan
