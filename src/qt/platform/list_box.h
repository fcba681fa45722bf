// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A list box that behaves like the program's lists: case-insensitive sorted
// insertion (an equal text goes after the ones already there), the
// case-insensitive prefix search, and "selection changed" only for the
// user's own clicks and keys, never for selection made from code.
#include <QListWidget>
#include <QVariant>
#include <string>
#include <utility>
#include <vector>

namespace tolvan {

class ListBox : public QListWidget {
  Q_OBJECT
 public:
  enum class Mode { Single, Multiple };
  explicit ListBox(QWidget* parent = nullptr, bool sorted = true, Mode mode = Mode::Single);

  // Adds an entry in its sorted place (or at the end when unsorted) and
  // returns its row.
  int AddString(const QString& text);
  void DeleteString(int row);  // fires nothing

  // An entry with the program's own bytes (see SetRowBytes).
  struct Entry {
    QString text;
    std::string bytes;
  };
  // The list AddString and SetRowBytes give for each entry in turn, made
  // in one pass whatever the number of entries. Fires nothing; the entries
  // already there keep their selection, and the current one stays current.
  void AddStrings(const std::vector<Entry>& entries);
  // DeleteString for each of `rows` (ascending, no row twice), in one pass.
  // The entries left keep their selection; a current entry that goes passes
  // its place to the nearest entry left above it, else below it.
  void DeleteStrings(const std::vector<int>& rows);
  void ResetContent();  // empties the list; fires nothing
  // Takes out `removed` (ascending rows of the list as it is) and puts in
  // `inserted` (ascending rows of the list as it ends up, each with its
  // entry as AddStrings takes it), in runs of neighbours; every other entry
  // stays with its item, and the scroll position stays. Fires nothing, and
  // leaves no entry selected and none current, as ResetContent does.
  void EditRows(const std::vector<int>& removed,
                const std::vector<std::pair<int, Entry>>& inserted);
  int Count() const { return count(); }
  QString TextAt(int row) const;
  // The program's own bytes of an entry: those given to SetRowBytes (names
  // that are not UTF-8, such as Windows-1252 ones), else the text in UTF-8.
  // Empty for a row that does not exist.
  std::string BytesAt(int row) const;
  void SetRowBytes(int row, const std::string& bytes);

  // First row after startAfter (wrapping round, -1 searches from the top)
  // whose text begins with prefix, ignoring case; -1 when none.
  int FindPrefix(int startAfter, const QString& prefix) const;
  // Selects that row (single selection) and returns it; -1 leaves the
  // selection as it was. Fires nothing.
  int SelectPrefix(int startAfter, const QString& prefix);

  // Single selection: the selected row or -1; selecting -1 clears it.
  int CurrentRow() const;
  QString CurrentText() const;  // empty when nothing is selected
  std::string CurrentBytes() const { return BytesAt(CurrentRow()); }
  void SetCurrentRow(int row);  // fires nothing

  // Multiple selection, rows in list order.
  std::vector<int> SelectedRows() const;
  void SetRowSelected(int row, bool selected);  // fires nothing

  // Each typed letter jumps to the next entry that starts with it.
  void keyboardSearch(const QString& search) override;

  // The whole entry at a place of the viewport when the list's width cuts
  // it; empty when the entry fits or there is none. Shown as the tooltip.
  QString CutEntryAt(const QPoint& viewportPos) const;

 signals:
  void userSelectionChanged();      // the user changed the selection
  void userDoubleClicked(int row);  // double-click on an entry

 protected:
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;
  bool viewportEvent(QEvent* event) override;

 private:
  // An entry as the list holds it: text, bytes (when set), selection.
  struct Held {
    QString text;
    QVariant bytes;
    bool selected = false;
  };
  Held HeldAt(int row) const;
  // Refills the list with `rows`, `current` (or -1) the current row, the
  // scroll position kept.
  void Refill(const std::vector<Held>& rows, int current);
  void OnSelectionChanged();
  bool sorted_;
  int quiet_ = 0;  // > 0 while the code itself changes the list
};

}  // namespace tolvan
