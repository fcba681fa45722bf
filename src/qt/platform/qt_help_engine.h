// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's help engine: the help viewer window, made on the first
// request (start-up does not pay for it) and owned by the engine, so by
// whoever creates the engine. Quit closes the window.
#include <QIcon>
#include <memory>

#include "core/platform/help_engine.h"

namespace tolvan {

class HelpViewer;

class QtHelpEngine : public HelpEngine {
 public:
  QtHelpEngine();
  ~QtHelpEngine() override;
  QtHelpEngine(const QtHelpEngine&) = delete;
  QtHelpEngine& operator=(const QtHelpEngine&) = delete;

  void ShowTopic(int topic) override;
  void ShowContents() override;
  void ShowHelpOnHelp() override;
  void ShowSearch() override;
  void Quit() override;  // makes no window when none was made

  // The icon of the viewer window (the application's icon until set).
  void SetWindowIcon(const QIcon& icon);

  // The viewer, or null before the first request.
  HelpViewer* Viewer() const { return viewer_.get(); }

 private:
  HelpViewer& EnsureViewer();

  std::unique_ptr<HelpViewer> viewer_;
  QIcon icon_;
};

}  // namespace tolvan
