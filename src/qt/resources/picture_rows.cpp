// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/resources/picture_rows.h"

#include "core/data/categories.h"
#include "qt/resources/pictures.h"

namespace tolvan {

// Builds the picture rows for categories and levels, each entry pairing an up and a down pixmap
// with a spoken name. The source functions wrap these builders so that the resolution can be
// chosen later, at the call. A category count beyond All Categories is cut off there.
std::vector<PictureRow::Picture> CategoryRowPictures(int count, int resolution) {
  std::vector<PictureRow::Picture> row;
  for (int k = 0; k < count && k <= ALL_CATEGORIES; ++k) {
    const std::string_view name = CategorySectionName(k);
    row.push_back({Picture(CategoryPicture(k, false), resolution),
                   Picture(CategoryPicture(k, true), resolution),
                   QString::fromUtf8(name.data(), qsizetype(name.size()))});
  }
  return row;
}

std::vector<PictureRow::Picture> LevelRowPictures(int resolution) {
  std::vector<PictureRow::Picture> row;
  for (int k = 0; k < 4; ++k) {
    row.push_back({Picture(LevelPicture(k, false), resolution),
                   Picture(LevelPicture(k, true), resolution), QString("Level %1").arg(k + 1)});
  }
  return row;
}

PictureRow::PictureSource CategoryRowSource(int count) {
  // Captures count by value, so the source stays valid after this function returns.
  return [count](int resolution) { return CategoryRowPictures(count, resolution); };
}

PictureRow::PictureSource LevelRowSource() { return LevelRowPictures; }

}  // namespace tolvan
