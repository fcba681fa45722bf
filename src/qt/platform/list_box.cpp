// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/platform/list_box.h"

#include <QHelpEvent>
#include <QMouseEvent>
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

void ListBox::ResetContent() {
  Quiet q(quiet_);
  clear();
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
  scrollToItem(item(r));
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
