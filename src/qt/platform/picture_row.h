// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A row of pictures of equal size, side by side, of which one is chosen (the
// category pictures of the wizard and of Quick Edit, the level pictures, the
// strip of the import dialog) or any number are chosen (the strip of the
// export dialog). The chosen ones show their down picture.
//
// A point lies on picture k when it lies strictly inside the row, that is
// 0 < x < width and 0 < y < height of the row, and then k = x ÷ picture
// width: the row's left and top edges belong to no picture. A left-button
// press or double-click there picks k. The keyboard works too: the arrow keys
// move between the pictures (a dotted frame shows which) and Space picks.
// Each picture is a button for assistive technology, with its name and
// whether it is chosen.
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "qt/platform/accessible_items.h"

namespace tolvan {

class PictureRow : public QWidget, public AccessibleItemSource {
  Q_OBJECT
 public:
  enum class Choice { One, Many };
  struct Picture {
    QPixmap up;
    QPixmap down;
    QString name;  // what a screen reader says
  };

  PictureRow(Choice choice, QWidget* parent = nullptr);

  // The pictures drawn for a resolution (device pixels per logical pixel,
  // see PictureResolution): pixmaps of that device pixel ratio.
  using PictureSource = std::function<std::vector<Picture>(int resolution)>;

  // The pictures, in order; the row takes the (logical) size of the first
  // picture times their number. Fixed pixmaps are drawn as they are; a
  // source is asked again whenever the row paints at another resolution.
  void SetPictures(std::vector<Picture> pictures);
  void SetPictures(PictureSource source);
  int Count() const { return int(pictures_.size()); }

  // Choice::One: the chosen picture (-1 none). Choosing from code emits
  // nothing.
  void SetChosen(int index);
  int Chosen() const;
  // Choice::Many: bit k for picture k.
  void SetChosenMask(unsigned mask);
  unsigned ChosenMask() const { return mask_; }
  bool IsChosen(int index) const { return index >= 0 && index < 32 && (mask_ >> index) & 1u; }

  // The picture under a point of the row, or -1 (the edges rule above).
  int PictureAt(QPoint at) const;

  // AccessibleItemSource
  int AccessibleItemCount() const override { return Count(); }
  AccessibleItem AccessibleItemAt(int index) const override;
  void PressAccessibleItem(int index) override { Pick(index); }
  int FocusedAccessibleItem() const override { return focusIndex_; }

 signals:
  // The user picked picture `index` (by mouse, key or assistive technology):
  // with Choice::One it is now the chosen one; with Choice::Many it was
  // switched between chosen and not chosen.
  void Picked(int index);
  // The pointer moved onto another picture; -1 when it left them.
  void Hovered(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void Install(std::vector<Picture> pictures);
  void Pick(int index);
  void SetHover(int index);
  QSize PictureSize() const;

  Choice choice_;
  PictureSource source_;
  int resolution_ = 0;  // of pictures_ when they came from source_
  std::vector<Picture> pictures_;
  unsigned mask_ = 0;
  int focusIndex_ = 0;
  int hover_ = -1;
};

}  // namespace tolvan
