// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/platform/qt_help_engine.h"

#include "qt/platform/help_viewer.h"

namespace tolvan {

// Sends help requests to one viewer, made by the first Show call and kept after Quit; an icon set
// before that is stored and applied when the viewer is made.
QtHelpEngine::QtHelpEngine() = default;
// HelpViewer is a complete type here, which unique_ptr needs to delete it.
QtHelpEngine::~QtHelpEngine() = default;

HelpViewer& QtHelpEngine::EnsureViewer() {
  if (!viewer_) {
    viewer_ = std::make_unique<HelpViewer>();
    if (!icon_.isNull()) viewer_->setWindowIcon(icon_);
  }
  return *viewer_;
}

void QtHelpEngine::ShowTopic(int topic) { EnsureViewer().ShowTopic(topic); }
void QtHelpEngine::ShowContents() { EnsureViewer().ShowContents(); }
void QtHelpEngine::ShowHelpOnHelp() { EnsureViewer().ShowHelpOnHelp(); }
void QtHelpEngine::ShowSearch() { EnsureViewer().ShowSearch(); }

void QtHelpEngine::Quit() {
  if (viewer_) viewer_->Quit();
}

void QtHelpEngine::SetWindowIcon(const QIcon& icon) {
  icon_ = icon;
  if (viewer_) viewer_->setWindowIcon(icon_);
}

}  // namespace tolvan
