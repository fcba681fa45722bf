#pragma once
// Qt implementations of the small window-side services: clipboard, cursor,
// screen metrics and the help engine.
#include <QFont>
#include <functional>
#include <string>

#include "platform/api/clipboard.h"
#include "platform/api/cursor.h"
#include "platform/api/help_engine.h"
#include "platform/api/screen_metrics.h"

namespace tolvan {

// The application clipboard, plain text only (Qt's text/plain).
class QtClipboard : public Clipboard {
 public:
  bool HasText() const override;
  std::optional<std::string> GetText() override;
  bool PutText(const std::string& text) override;
};

// The wait cursor as an application override cursor.
class QtCursor : public CursorService {
 public:
  ~QtCursor() override;
  void ShowWait() override;
  void ShowArrow() override;
  bool WaitShowing() const override { return wait_; }

 private:
  bool wait_ = false;
};

// The primary screen and the application font (the system font).
class QtScreenMetrics : public ScreenMetrics {
 public:
  ScreenSize Screen() const override;
  int SystemAverageCharWidth() const override;
};

// Average character width of a font, the Windows way over "A".."Z" "a".."z".
int AverageCharWidth(const QFont& font);

// For now the help engine only hands each request to a viewer callback (the
// program's help window installs one); without it the requests are ignored.
class QtHelpEngine : public HelpEngine {
 public:
  enum class Request { Topic, Contents, HelpOnHelp, Search, Quit };
  using Viewer = std::function<void(Request request, int topic)>;
  void SetViewer(Viewer viewer) { viewer_ = std::move(viewer); }

  void ShowTopic(int topic) override { Send(Request::Topic, topic); }
  void ShowContents() override { Send(Request::Contents, 0); }
  void ShowHelpOnHelp() override { Send(Request::HelpOnHelp, 0); }
  void ShowSearch() override { Send(Request::Search, 0); }
  void Quit() override { Send(Request::Quit, 0); }

 private:
  void Send(Request r, int topic) {
    if (viewer_) viewer_(r, topic);
  }
  Viewer viewer_;
};

}  // namespace tolvan
