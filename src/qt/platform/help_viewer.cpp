// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/platform/help_viewer.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "qt/platform/help_topics.h"
#include "qt/platform/window_support.h"

namespace tolvan {

namespace {

constexpr int PAGE_FONT_HEIGHT = 13;
constexpr int PAGE_WIDTH = 520;  // pixels of page text at first
// Must match the order of the addTab calls in BuildControls: contents is tab 0, search tab 1.
constexpr int SEARCH_TAB = 1;

// Passes the length along, since a string_view need not end in a null character.
QString FromView(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

// Takes a bare file name without an anchor. A page that can't be opened gives an empty array, not
// an error: PageTitle then falls back to the file name, and the index gets a page without words.
QByteArray ReadPage(const QString& page) {
  QFile file(FromView(HELP_RESOURCE_DIR) + page);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// The match is the shortest one and may span lines, so a title broken over two lines is still
// found. The expression is static, so it is built once and not for each page.
QString TitleOf(const QByteArray& html) {
  static const QRegularExpression title(
      QStringLiteral("<title>(.*?)</title>"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  QRegularExpressionMatch m = title.match(QString::fromUtf8(html));
  if (!m.hasMatch()) return {};
  // PlainText decodes the entities in the title, and simplified turns line breaks and runs of
  // spaces into single spaces, so the title fits one list row.
  return QString::fromStdString(HelpIndex::PlainText(m.captured(1).toStdString())).simplified();
}

// The list given to the constructor takes the item at its end and owns it. The row shows the
// title, while the file name goes under Qt::UserRole, where the open handlers and SourceChanged
// read it back.
QListWidgetItem* AddPageItem(QListWidget* list, const QString& title, const QString& page) {
  auto* item = new QListWidgetItem(title, list);
  item->setData(Qt::UserRole, page);
  return item;
}

}  // namespace

// Qt::Window keeps this a window of its own even when it has a parent; without the flag a child
// widget would be drawn inside the parent.
HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle(QString::fromUtf8(HELP_VIEWER_CAPTION));
  setAccessibleName(QString::fromUtf8(HELP_VIEWER_CAPTION));
  // Closing the help never ends the program; the main window does that.
  setAttribute(Qt::WA_QuitOnClose, false);
  BuildControls();
}

HelpViewer::~HelpViewer() = default;

// Creates the controls, lays them out and connects them last, so filling the contents list opens
// no page. No page is loaded here: the browser stays empty until one of the Show methods, OpenPage
// or Search runs.
void HelpViewer::BuildControls() {
  contentsButton_ = new QPushButton(tr("&Contents"), this);
  searchButton_ = new QPushButton(tr("&Search"), this);
  back_ = new QPushButton(tr("&Back"), this);
  forward_ = new QPushButton(tr("&Forward"), this);
  contentsButton_->setAccessibleName(tr("Contents"));
  contentsButton_->setAccessibleDescription(tr("Show the contents page of the help"));
  searchButton_->setAccessibleName(tr("Search"));
  searchButton_->setAccessibleDescription(tr("Look for help pages by a word they hold"));
  back_->setAccessibleName(tr("Back"));
  back_->setAccessibleDescription(tr("Go back to the page shown before (Alt+Left)"));
  forward_->setAccessibleName(tr("Forward"));
  forward_->setAccessibleDescription(tr("Go forward again (Alt+Right)"));
  // Both start disabled as there is no history yet; the browser's backwardAvailable and
  // forwardAvailable signals switch them from then on.
  back_->setEnabled(false);
  forward_->setEnabled(false);
  for (QPushButton* b : {contentsButton_, searchButton_, back_, forward_}) b->setAutoDefault(false);

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(4);
  for (QPushButton* b : {contentsButton_, searchButton_, back_, forward_}) buttons->addWidget(b);
  buttons->addStretch(1);

  contents_ = new QListWidget;
  contents_->setAccessibleName(tr("Help pages"));
  contents_->setAccessibleDescription(tr("Every page of the help; Enter opens the chosen one"));
  for (std::string_view file : HelpPageFiles()) {
    QString page = FromView(file);
    // The contents page gets no row of its own, as the Contents button leads to it. SourceChanged
    // therefore finds no row to mark while that page is shown.
    if (file == HELP_CONTENTS_PAGE) continue;
    AddPageItem(contents_, PageTitle(page), page);
  }

  auto* searchPane = new QWidget;
  auto* lookFor = new QLabel(tr("&Look for:"), searchPane);
  searchBox_ = new QLineEdit(searchPane);
  searchBox_->setAccessibleName(tr("Look for"));
  searchBox_->setAccessibleDescription(tr("Words to look for in the help pages; Enter searches"));
  lookFor->setBuddy(searchBox_);
  findButton_ = new QPushButton(tr("F&ind"), searchPane);
  findButton_->setAccessibleName(tr("Find"));
  findButton_->setAutoDefault(false);
  searchStatus_ = new QLabel(searchPane);
  // It repeats what was typed: shown as typed, never read as rich text.
  searchStatus_->setTextFormat(Qt::PlainText);
  searchStatus_->setWordWrap(true);
  searchStatus_->setAccessibleName(tr("Search result"));
  results_ = new QListWidget(searchPane);
  results_->setAccessibleName(tr("Pages found"));
  results_->setAccessibleDescription(
      tr("The pages that hold the words; Enter opens the chosen one"));
  auto* searchLayout = new QVBoxLayout(searchPane);
  searchLayout->setContentsMargins(4, 4, 4, 4);
  auto* boxRow = new QHBoxLayout;
  boxRow->addWidget(searchBox_, 1);
  boxRow->addWidget(findButton_);
  searchLayout->addWidget(lookFor);
  searchLayout->addLayout(boxRow);
  searchLayout->addWidget(searchStatus_);
  searchLayout->addWidget(results_, 1);

  panes_ = new QTabWidget;
  panes_->setAccessibleName(tr("Contents and search"));
  panes_->addTab(contents_, tr("Contents"));
  panes_->addTab(searchPane, tr("Search"));

  browser_ = new QTextBrowser;
  browser_->setAccessibleName(tr("Help page"));
  browser_->setOpenExternalLinks(false);
  browser_->setOpenLinks(true);
  browser_->setFont(ProgramFont(PAGE_FONT_HEIGHT));
  browser_->setSearchPaths({FromView(HELP_RESOURCE_DIR)});
  // The default style sheet applies only to HTML set after it, so it has to be in place before the
  // first page is opened. Without the file the pages are shown unstyled.
  QFile css(FromView(HELP_RESOURCE_DIR) + QStringLiteral("help.css"));
  if (css.open(QIODevice::ReadOnly))
    browser_->document()->setDefaultStyleSheet(QString::fromUtf8(css.readAll()));

  auto* splitter = new QSplitter(Qt::Horizontal);
  splitter->addWidget(panes_);
  splitter->addWidget(browser_);
  // When the window grows, the extra width goes to the page and the list keeps its size.
  splitter->setStretchFactor(0, 0);
  splitter->setStretchFactor(1, 1);
  // The list as wide as its longest title, so no title is cut.
  int listWidth = 0;
  for (int row = 0; row < contents_->count(); ++row) {
    listWidth = std::max(listWidth,
                         contents_->fontMetrics().horizontalAdvance(contents_->item(row)->text()));
  }
  // Room for the frame on both sides and a vertical scroll bar is added to the widest title. With
  // a title of 180 pixels, a frame of 1 and a scroll bar of 16, this gives 180 + 2 + 16 + 16 =
  // 214, and a pane of 226.
  listWidth += 2 * contents_->frameWidth() +
               contents_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 16;
  const int paneWidth = listWidth + 12;  // the tab page's frame
  splitter->setSizes({paneWidth, PAGE_WIDTH});
  splitter->setChildrenCollapsible(false);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->setSpacing(6);
  layout->addLayout(buttons);
  layout->addWidget(splitter, 1);
  // The last 12 covers the layout's left and right margins of 6 each. For a pane of 226 and a
  // splitter handle of 5, the window is 226 + 5 + 520 + 12 = 763 wide.
  resize(paneWidth + splitter->handleWidth() + PAGE_WIDTH + 12, 560);

  // Each call puts its second widget right after its first, so the calls form a chain and must
  // stay in this order.
  setTabOrder(contentsButton_, searchButton_);
  setTabOrder(searchButton_, back_);
  setTabOrder(back_, forward_);
  setTabOrder(forward_, panes_);
  setTabOrder(panes_, contents_);
  setTabOrder(contents_, searchBox_);
  setTabOrder(searchBox_, findButton_);
  setTabOrder(findButton_, results_);
  setTabOrder(results_, browser_);

  connect(contentsButton_, &QPushButton::clicked, this, [this] { ShowContents(); });
  connect(searchButton_, &QPushButton::clicked, this, [this] { ShowSearch(); });
  connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::sourceChanged, this, &HelpViewer::SourceChanged);
  // The item can be null: currentItemChanged reports null when the list is left without a current
  // item.
  auto openItem = [this](QListWidgetItem* item) {
    if (item != nullptr) OpenPage(item->data(Qt::UserRole).toString());
  };
  connect(contents_, &QListWidget::itemActivated, this, openItem);
  // A click on the row that is already current changes no current item, so clicks are handled as
  // well. This happens after a return to the contents page, which leaves the former row current
  // but unselected.
  connect(contents_, &QListWidget::itemClicked, this, openItem);
  // Moving through the contents with the keys shows each page in turn, as
  // contents lists do; following the page shown (SourceChanged) is quiet.
  connect(contents_, &QListWidget::currentItemChanged, this,
          [openItem](QListWidgetItem* item, QListWidgetItem*) { openItem(item); });
  // Results go through OpenResult, which also selects the word on the page. Unlike in the
  // contents, moving through the results with the arrow keys opens nothing until Enter or a click.
  connect(results_, &QListWidget::itemActivated, this, &HelpViewer::OpenResult);
  connect(results_, &QListWidget::itemClicked, this, &HelpViewer::OpenResult);
  // The focus is set here and not in Search, so a direct call of Search asks for no focus change.
  // After a search without a hit the old words are selected, and typing replaces them.
  auto runSearch = [this] {
    Search(searchBox_->text());
    if (results_->count() > 0) {
      results_->setFocus();
    } else {
      searchBox_->setFocus();
      searchBox_->selectAll();
    }
  };
  connect(searchBox_, &QLineEdit::returnPressed, this, runSearch);
  connect(findButton_, &QPushButton::clicked, this, runSearch);

  // The window context makes the keys work whichever control of this window has the focus. The
  // shortcut is a child of the viewer and is destroyed with it.
  auto shortcut = [this](QKeySequence keys, auto action) {
    auto* s = new QShortcut(keys, this);
    s->setContext(Qt::WindowShortcut);
    connect(s, &QShortcut::activated, this, action);
  };
  shortcut(QKeySequence(Qt::ALT | Qt::Key_Left), [this] { browser_->backward(); });
  shortcut(QKeySequence(Qt::ALT | Qt::Key_Right), [this] { browser_->forward(); });
  shortcut(QKeySequence(Qt::Key_Escape), [this] { Escape(); });
  shortcut(QKeySequence(Qt::Key_F1), [this] { ShowHelpOnHelp(); });
}

// Reads and parses the page anew on each call; nothing is cached. A missing page or an empty title
// gives the file name instead, so a list row is never blank.
QString HelpViewer::PageTitle(const QString& page) const {
  QString title = TitleOf(ReadPage(page));
  return title.isEmpty() ? page : title;
}

// Changes only the page and does not raise the window. The name becomes an absolute address:
// "calculator.html#keys" gives "qrc:/help/calculator.html#keys", from which CurrentPage reads
// "calculator.html" and CurrentAnchor "keys". The browser's sourceChanged signal then leads to
// SourceChanged.
void HelpViewer::OpenPage(const QString& pageAndAnchor) {
  browser_->setSource(QUrl(FromView(HELP_URL_BASE) + pageAndAnchor));
}

void HelpViewer::ShowTopic(int topic) {
  const HelpTopic* t = FindHelpTopic(topic);
  if (t == nullptr) {
    ShowContents();
    return;
  }
  QString target = FromView(t->page);
  // The '#' is added only with an anchor. CALCULATOR_KEY gives "calculator.html#keys", while
  // PREFERENCES gives plain "preferences.html".
  if (!t->anchor.empty()) target += QLatin1Char('#') + FromView(t->anchor);
  OpenPage(target);
  Present();
  // The focus is set after Present, once the window has been brought up, so the keys scroll the
  // page at once.
  browser_->setFocus();
}

void HelpViewer::ShowContents() {
  OpenPage(FromView(HELP_CONTENTS_PAGE));
  panes_->setCurrentWidget(contents_);
  Present();
  browser_->setFocus();
}

void HelpViewer::ShowHelpOnHelp() {
  OpenPage(FromView(HELP_USING_PAGE));
  Present();
  browser_->setFocus();
}

// The contents page is opened only when another page is shown, so a repeated request leaves the
// page as it is.
void HelpViewer::ShowSearch() {
  if (CurrentPage() != FromView(HELP_CONTENTS_PAGE)) OpenPage(FromView(HELP_CONTENTS_PAGE));
  panes_->setCurrentIndex(SEARCH_TAB);
  Present();
  searchBox_->setFocus();
  searchBox_->selectAll();
}

// The tie to a dialog that Present may have made is cut before closing. Nothing here asks for
// deletion on close, so the viewer is only hidden and a later request can show it again with its
// history and index.
void HelpViewer::Quit() {
  if (QWindow* w = windowHandle()) w->setTransientParent(nullptr);
  close();
}

// The order matters: place the window while it is hidden, settle its flags, bring it up, then tie
// it to the dialog, which needs the native window.
void HelpViewer::Present() {
  // While a modal dialog is open (F1 there asks for its topic), the viewer
  // becomes a transient of that dialog so the dialog does not block it.
  QWidget* modal = QApplication::activeModalWidget();
  // A window can't be its own transient parent.
  if (modal == this) modal = nullptr;
  // Only a hidden window is placed; one already on screen stays where the user put it.
  if (isHidden()) {
    // First placed beside the window in front when there is room, else
    // centred on the screen.
    QWidget* front = QApplication::activeWindow();
    QScreen* screen = front != nullptr ? front->screen() : QGuiApplication::primaryScreen();
    QRect area = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    QRect frame(QPoint(0, 0), size());
    // With the front window's right edge at 900, a help window 763 wide and a screen ending at
    // 1919, 900 + 763 = 1663 fits and the help starts at 901. With the edge at 1300 the sum is
    // 2063, so it is centred instead.
    if (front != nullptr && front != this &&
        front->frameGeometry().right() + frame.width() < area.right()) {
      frame.moveTopLeft(QPoint(front->frameGeometry().right() + 1, front->frameGeometry().top()));
    } else {
      frame.moveCenter(area.center());
    }
    // Keeps the top left corner on the screen when the window is larger than the free area.
    // Centring 1100 pixels in an area from 0 to 1023 gives a left edge of -38, which becomes 0.
    move(frame.topLeft().x() < area.left() ? area.left() : frame.topLeft().x(),
         frame.topLeft().y() < area.top() ? area.top() : frame.topLeft().y());
  }
  // Help asked for from a window kept on top goes in front of it, so it is
  // kept on top as well; otherwise it is an ordinary window.
  bool onTop = false;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w != this && w->isVisible() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
      onTop = true;
  }
  // Changing a window flag hides a visible window in Qt, so the flag is touched only when it
  // differs, and before BringToFront.
  if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) != onTop) {
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
  }
  BringToFront(*this);
  // windowHandle is null until the native window exists. Without a modal dialog the owner is null,
  // which also cuts a tie left from an earlier request.
  if (QWindow* w = windowHandle()) {
    QWindow* owner = modal != nullptr ? modal->window()->windowHandle() : nullptr;
    if (w->transientParent() != owner) w->setTransientParent(owner);
  }
  // One dialog is watched at a time, so the filter leaves the former one before it moves to the
  // new one. The QPointer turns null by itself when a watched dialog is destroyed.
  if (modal != nullptr && modal != watchedModal_) {
    if (watchedModal_) watchedModal_->removeEventFilter(this);
    watchedModal_ = modal;
    modal->installEventFilter(this);
  }
}

// Works in two steps: from the list or search side the first press goes back to the page, and a
// press from there closes the window.
void HelpViewer::Escape() {
  QWidget* focus = QApplication::focusWidget();
  if (focus != nullptr && panes_->isAncestorOf(focus)) {
    browser_->setFocus();  // back to the page
    return;
  }
  close();
}

QStringList HelpViewer::Search(const QString& words) {
  // Stored before anything is opened, because OpenResult takes the word to select from it, both
  // below and when the user picks a result later.
  lastQuery_ = words;
  std::vector<std::string> found = Index().Find(words.toStdString());
  // Holds back the list's signals until the method returns, so the refill and the choice of the
  // first row announce nothing; that row is opened by the direct call below.
  QSignalBlocker block(results_);
  results_->clear();
  QStringList pages;
  for (const std::string& name : found) {
    QString page = QString::fromStdString(name);
    pages << page;
    AddPageItem(results_, PageTitle(page), page);
  }
  // Tested before the empty result, since a query without words, such as "?!", also finds nothing
  // but needs a different message.
  if (HelpIndex::Words(words.toStdString()).empty()) {
    searchStatus_->setText(tr("Type a word to look for."));
  } else if (pages.isEmpty()) {
    searchStatus_->setText(tr("No page holds %1.").arg(words.simplified()));
  } else if (pages.size() == 1) {
    searchStatus_->setText(tr("1 page found."));
  } else {
    searchStatus_->setText(tr("%1 pages found.").arg(pages.size()));
  }
  // Gives screen readers the outcome along with the list, in place of the general description set
  // in BuildControls.
  results_->setAccessibleDescription(searchStatus_->text());
  panes_->setCurrentIndex(SEARCH_TAB);
  if (!pages.isEmpty()) {
    results_->setCurrentRow(0);
    OpenResult(results_->item(0));
  }
  return pages;
}

void HelpViewer::OpenResult(QListWidgetItem* item) {
  if (item == nullptr) return;
  OpenPage(item->data(Qt::UserRole).toString());
  // Select the first place that holds the first word looked for.
  std::vector<std::string> words = HelpIndex::Words(lastQuery_.toStdString());
  if (!words.empty()) {
    // find searches forward from the cursor, so the cursor goes to the start first. It looks for
    // the letters as typed, while the index also matches stems and synonyms: "copies" can list a
    // page that holds only "copy", and then nothing is selected and the page stays at its start.
    browser_->moveCursor(QTextCursor::Start);
    browser_->find(QString::fromStdString(words.front()));
  }
}

// Built on first use and then kept, as the compiled pages don't change while the program runs. The
// pages are added in contents order, which Find uses to settle ties.
const HelpIndex& HelpViewer::Index() {
  if (!index_) {
    index_ = std::make_unique<HelpIndex>();
    for (std::string_view file : HelpPageFiles()) {
      index_->AddPage(std::string(file), ReadPage(FromView(file)).toStdString());
    }
  }
  return *index_;
}

QString HelpViewer::CurrentPage() const { return browser_->source().fileName(); }

QString HelpViewer::CurrentAnchor() const { return browser_->source().fragment(); }

// Runs for every change of source, whether from a list, a link or the Back and Forward buttons,
// and brings the contents list in line with the page.
void HelpViewer::SourceChanged(const QUrl& url) {
  const QString page = url.fileName();
  browser_->setAccessibleDescription(PageTitle(page));
  // Without this, setCurrentRow would fire currentItemChanged and open the row's page again by its
  // bare name, so "calculator.html#keys" would lose its anchor and jump to the top.
  QSignalBlocker block(contents_);
  contents_->clearSelection();
  for (int row = 0; row < contents_->count(); ++row) {
    // Compares file names only, so each anchor of a page marks the same row.
    if (contents_->item(row)->data(Qt::UserRole).toString() == page) {
      contents_->setCurrentRow(row);
      break;
    }
  }
}

// Qt sends these two events when a modal dialog starts and stops blocking this window. They are
// only noted for Blocked and still go on to the base class.
bool HelpViewer::event(QEvent* event) {
  if (event->type() == QEvent::WindowBlocked) blocked_ = true;
  if (event->type() == QEvent::WindowUnblocked) blocked_ = false;
  return QWidget::event(event);
}

// Sees the events of the dialog that Present watches. When it hides, the viewer stops watching and
// drops the transient tie, so the help can stay open as a window of its own. The event itself is
// passed on to the base class.
bool HelpViewer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == watchedModal_ && (event->type() == QEvent::Hide)) {
    watchedModal_->removeEventFilter(this);
    watchedModal_ = nullptr;
    if (QWindow* w = windowHandle()) w->setTransientParent(nullptr);
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace tolvan
