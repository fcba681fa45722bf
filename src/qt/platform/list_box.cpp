// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/platform/list_box.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextDocument>
#include <QToolTip>
#include <algorithm>

namespace tolvan {

namespace {

// Counts the code's own changes so that they fire nothing.
class Quiet {
 public:
  explicit Quiet(int& n) : n_(n) { ++n_; }
  ~Quiet() { --n_; }

 private:
  int& n_;
};

}  // namespace

ListBox::ListBox(QWidget* parent, bool sorted, Mode mode) : QListWidget(parent), sorted_(sorted) {
  setSelectionMode(mode == Mode::Multiple ? QAbstractItemView::MultiSelection
                                          : QAbstractItemView::SingleSelection);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setUniformItemSizes(true);
  setTextElideMode(Qt::ElideNone);  // a long entry is clipped at the edge, not shortened
  connect(this, &QListWidget::itemSelectionChanged, this, &ListBox::OnSelectionChanged);
  connect(this, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { emit userDoubleClicked(row(item)); });
}

int ListBox::AddString(const QString& text) {
  Quiet q(quiet_);
  int at = count();
  if (sorted_) {
    // Binary search for the first entry that sorts after the text, so an
    // equal text (ignoring case) goes after the ones already there.
    int lo = 0;
    int hi = count();
    while (lo < hi) {
      int mid = (lo + hi) / 2;
      if (QString::compare(item(mid)->text(), text, Qt::CaseInsensitive) <= 0)
        lo = mid + 1;
      else
        hi = mid;
    }
    at = lo;
  }
  insertItem(at, text);
  return at;
}

void ListBox::DeleteString(int r) {
  Quiet q(quiet_);
  delete takeItem(r);
}

ListBox::Held ListBox::HeldAt(int r) const {
  const QListWidgetItem* it = item(r);
  return Held{it->text(), it->data(Qt::UserRole), it->isSelected()};
}

void ListBox::AddStrings(const std::vector<Entry>& entries) {
  if (entries.empty()) return;
  auto held = [](const Entry& e) {
    Held h{e.text, QVariant(), false};
    // Bytes that are the text's own UTF-8 need not be kept (BytesAt gives
    // them either way).
    const QByteArray bytes(e.bytes.data(), static_cast<qsizetype>(e.bytes.size()));
    if (bytes != e.text.toUtf8()) h.bytes = bytes;
    return h;
  };
  // Inserting each entry after the equal ones already there is a stable
  // insertion sort: the new entries sorted stably, then merged after equal
  // old ones.
  std::vector<Held> added;
  added.reserve(entries.size());
  for (const Entry& e : entries) added.push_back(held(e));
  auto less = [](const Held& a, const Held& b) {
    return QString::compare(a.text, b.text, Qt::CaseInsensitive) < 0;
  };
  // (Entries taken from another sorted list come in order already.)
  if (sorted_ && !std::is_sorted(added.begin(), added.end(), less)) {
    std::stable_sort(added.begin(), added.end(), less);
  }
  const int n = count();
  const int current = currentRow();
  std::vector<Held> rows;
  rows.reserve(size_t(n) + added.size());
  int newCurrent = -1;
  size_t next = 0;
  for (int r = 0; r < n; ++r) {
    Held old = HeldAt(r);
    if (sorted_) {
      while (next < added.size() && less(added[next], old))
        rows.push_back(std::move(added[next++]));
    }
    if (r == current) newCurrent = int(rows.size());
    rows.push_back(std::move(old));
  }
  while (next < added.size()) rows.push_back(std::move(added[next++]));
  Refill(rows, newCurrent);
}

void ListBox::DeleteStrings(const std::vector<int>& doomed) {
  const int n = count();
  if (doomed.empty()) return;
  if (int(doomed.size()) >= n) {
    ResetContent();
    return;
  }
  const int current = currentRow();
  std::vector<Held> rows;
  rows.reserve(size_t(n) - doomed.size());
  int newCurrent = -1;
  int below = -1;  // a current entry that goes: the first entry left after it
  size_t next = 0;
  for (int r = 0; r < n; ++r) {
    if (next < doomed.size() && doomed[next] == r) {
      ++next;
      if (r == current) newCurrent = rows.empty() ? -1 : int(rows.size()) - 1;
      if (r == current && rows.empty()) below = 0;
      continue;
    }
    if (r == current) newCurrent = int(rows.size());
    rows.push_back(HeldAt(r));
  }
  if (below == 0 && !rows.empty()) newCurrent = 0;
  Refill(rows, newCurrent);
}

void ListBox::Refill(const std::vector<Held>& rows, int current) {
  Quiet q(quiet_);
  const int scroll = verticalScrollBar()->value();
  clear();
  QStringList texts;
  texts.reserve(qsizetype(rows.size()));
  for (const Held& h : rows) texts.push_back(h.text);
  addItems(texts);
  for (int r = 0; r < int(rows.size()); ++r) {
    if (rows[size_t(r)].bytes.isValid()) item(r)->setData(Qt::UserRole, rows[size_t(r)].bytes);
  }
  QItemSelection selection;  // in runs of neighbours
  for (int r = 0; r < int(rows.size()); ++r) {
    if (!rows[size_t(r)].selected) continue;
    int last = r;
    while (last + 1 < int(rows.size()) && rows[size_t(last + 1)].selected) ++last;
    selection.select(model()->index(r, 0), model()->index(last, 0));
    r = last;
  }
  if (!selection.isEmpty()) selectionModel()->select(selection, QItemSelectionModel::Select);
  if (current >= 0) {
    selectionModel()->setCurrentIndex(model()->index(current, 0), QItemSelectionModel::NoUpdate);
  }
  if (scroll > 0) {
    doItemsLayout();
    verticalScrollBar()->setValue(scroll);
  }
}

void ListBox::ResetContent() {
  Quiet q(quiet_);
  clear();
}

void ListBox::EditRows(const std::vector<int>& removed,
                       const std::vector<std::pair<int, Entry>>& inserted) {
  Quiet q(quiet_);
  const int scroll = verticalScrollBar()->value();
  // No current entry first, so that taking it out moves no selection and
  // scrolls nowhere.
  selectionModel()->clear();
  // From the bottom up, so that the rows above keep their numbers.
  for (size_t end = removed.size(); end > 0;) {
    size_t first = end - 1;
    while (first > 0 && removed[first - 1] == removed[first] - 1) --first;
    model()->removeRows(removed[first], int(end - first));
    end = first;
  }
  // From the top down: each entry goes where it ends up, the ones before it
  // being in place already.
  QStringList run;
  for (size_t k = 0; k < inserted.size();) {
    const int row = inserted[k].first;
    run.clear();
    while (k < inserted.size() && inserted[k].first == row + int(run.size())) {
      const Entry& e = inserted[k].second;
      const QByteArray bytes(e.bytes.data(), static_cast<qsizetype>(e.bytes.size()));
      if (bytes != e.text.toUtf8()) {
        if (run.empty()) {
          // An entry with its own bytes goes in with them already set.
          auto* it = new QListWidgetItem(e.text);
          it->setData(Qt::UserRole, bytes);
          insertItem(row, it);
          ++k;
        }
        break;
      }
      run.push_back(e.text);
      ++k;
    }
    if (!run.empty()) insertItems(row, run);
  }
  verticalScrollBar()->setValue(scroll);
}

QString ListBox::TextAt(int r) const {
  const QListWidgetItem* it = item(r);
  return it != nullptr ? it->text() : QString();
}

std::string ListBox::BytesAt(int r) const {
  const QListWidgetItem* it = item(r);
  if (it == nullptr) return {};
  const QVariant bytes = it->data(Qt::UserRole);
  if (bytes.isValid()) return bytes.toByteArray().toStdString();
  return it->text().toUtf8().toStdString();
}

void ListBox::SetRowBytes(int r, const std::string& bytes) {
  if (QListWidgetItem* it = item(r)) {
    it->setData(Qt::UserRole, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
  }
}

int ListBox::FindPrefix(int startAfter, const QString& prefix) const {
  int n = count();
  if (n == 0) return -1;
  int start = (startAfter < 0 || startAfter >= n) ? 0 : startAfter + 1;
  for (int k = 0; k < n; ++k) {
    int r = (start + k) % n;
    if (item(r)->text().startsWith(prefix, Qt::CaseInsensitive)) return r;
  }
  return -1;
}

int ListBox::SelectPrefix(int startAfter, const QString& prefix) {
  int r = FindPrefix(startAfter, prefix);
  if (r >= 0) SetCurrentRow(r);
  return r;
}

int ListBox::CurrentRow() const {
  const QList<QListWidgetItem*> items = selectedItems();
  return items.isEmpty() ? -1 : row(items.front());
}

QString ListBox::CurrentText() const { return TextAt(CurrentRow()); }

void ListBox::SetCurrentRow(int r) {
  Quiet q(quiet_);
  if (r < 0 || r >= count()) {
    clearSelection();
    return;
  }
  setCurrentRow(r, QItemSelectionModel::ClearAndSelect);
  if (r == 0 && !isVisible()) {
    // Where scrolling to the first row always ends, without laying out
    // every entry of a list that is not on screen.
    verticalScrollBar()->setValue(0);
  } else {
    scrollToItem(item(r));
  }
}

std::vector<int> ListBox::SelectedRows() const {
  std::vector<int> rows;
  for (const QListWidgetItem* it : selectedItems()) rows.push_back(row(it));
  std::sort(rows.begin(), rows.end());
  return rows;
}

void ListBox::SetRowSelected(int r, bool selected) {
  Quiet q(quiet_);
  if (QListWidgetItem* it = item(r)) it->setSelected(selected);
}

void ListBox::keyboardSearch(const QString& search) {
  if (search.isEmpty()) return;
  int r = FindPrefix(currentRow(), search.right(1));
  if (r < 0) return;
  // The user's own key: this change is announced.
  if (selectionMode() == QAbstractItemView::SingleSelection) {
    setCurrentRow(r, QItemSelectionModel::ClearAndSelect);
  } else {
    setCurrentRow(r, QItemSelectionModel::NoUpdate);
  }
  scrollToItem(item(r));
}

QString ListBox::CutEntryAt(const QPoint& viewportPos) const {
  const QModelIndex index = indexAt(viewportPos);
  if (!index.isValid()) return {};
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  const int needed = itemDelegateForIndex(index)->sizeHint(option, index).width();
  if (visualRect(index).left() + needed <= viewport()->width()) return {};
  return index.data(Qt::DisplayRole).toString();
}

bool ListBox::viewportEvent(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QListWidget::viewportEvent(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const QString whole = CutEntryAt(help->pos());
  if (whole.isEmpty()) {
    QToolTip::hideText();
  } else {
    // A tooltip reads text that looks like markup as rich text: a name of
    // the user's is shown as it is.
    const QString tip =
        Qt::mightBeRichText(whole) ? Qt::convertFromPlainText(whole, Qt::WhiteSpaceNoWrap) : whole;
    QToolTip::showText(help->globalPos(), tip, viewport(), visualRect(indexAt(help->pos())));
  }
  return true;
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index,
                                                              const QEvent* event) const {
  QItemSelectionModel::SelectionFlags flags = QListWidget::selectionCommand(index, event);
  if (selectionMode() != QAbstractItemView::SingleSelection) return flags;
  // A single-selection list always keeps its selection: no Ctrl+click
  // deselect, no clearing by a click below the last entry.
  if (!index.isValid()) return QItemSelectionModel::NoUpdate;
  if (flags & QItemSelectionModel::Deselect) return QItemSelectionModel::NoUpdate;
  if ((flags & QItemSelectionModel::Clear) && !(flags & QItemSelectionModel::Select))
    return QItemSelectionModel::NoUpdate;
  return flags;
}

void ListBox::OnSelectionChanged() {
  if (quiet_ == 0) emit userSelectionChanged();
}

}  // namespace tolvan
