// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help viewer: a top-level window of the program that shows the
// compiled help pages. Back and forward, links between pages, a contents
// list and a search over the pages' words; every control keyboard-reachable
// and named for screen readers.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <memory>

#include "qt/platform/help_index.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTabWidget;
class QTextBrowser;

namespace tolvan {

inline constexpr const char* HELP_VIEWER_CAPTION = "Tolvan Help";

class HelpViewer : public QWidget {
  Q_OBJECT
 public:
  explicit HelpViewer(QWidget* parent = nullptr);
  ~HelpViewer() override;

  // The requests of the help engine; each brings the window to the front.
  void ShowTopic(int topic);  // a number without a page shows the contents
  void ShowContents();
  void ShowHelpOnHelp();
  void ShowSearch();  // the contents, then the search box ready for typing
  void Quit();        // closes the window

  // Opens a page of the help (a file name, optionally with "#anchor").
  void OpenPage(const QString& pageAndAnchor);
  // Runs a search as the search box does and lists what it found; returns
  // the pages found, best first.
  QStringList Search(const QString& words);

  // The page shown and its anchor (empty at the top of a page).
  QString CurrentPage() const;
  QString CurrentAnchor() const;
  // The title of a page, from its <title>.
  QString PageTitle(const QString& page) const;

  // The controls, for tests.
  QTextBrowser* Browser() const { return browser_; }
  QLineEdit* SearchBox() const { return searchBox_; }
  QListWidget* ResultsList() const { return results_; }
  QListWidget* ContentsList() const { return contents_; }
  QTabWidget* Panes() const { return panes_; }
  QLabel* SearchStatus() const { return searchStatus_; }
  QPushButton* BackButton() const { return back_; }
  QPushButton* ForwardButton() const { return forward_; }
  // True while a modal dialog keeps the user from this window.
  bool Blocked() const { return blocked_; }

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void Present();
  void Escape();
  void SourceChanged(const QUrl& url);
  void OpenResult(QListWidgetItem* item);
  const HelpIndex& Index();

  QTextBrowser* browser_ = nullptr;
  QTabWidget* panes_ = nullptr;
  QListWidget* contents_ = nullptr;
  QLineEdit* searchBox_ = nullptr;
  QPushButton* findButton_ = nullptr;
  QLabel* searchStatus_ = nullptr;
  QListWidget* results_ = nullptr;
  QPushButton* contentsButton_ = nullptr;
  QPushButton* searchButton_ = nullptr;
  QPushButton* back_ = nullptr;
  QPushButton* forward_ = nullptr;
  std::unique_ptr<HelpIndex> index_;  // built at the first search
  QString lastQuery_;
  QPointer<QWidget> watchedModal_;
  bool blocked_ = false;
  bool listingResults_ = false;
};

}  // namespace tolvan
