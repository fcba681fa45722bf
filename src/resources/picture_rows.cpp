/*
 * Collects, for the category row and the level row, each entry's picture when up, its picture when
 * down and its text.
 */
#include "resources/picture_rows.h"

#include "data/categories.h"
#include "resources/pictures.h"

namespace tolvan {

std::vector<PictureRow::Picture> CategoryRowPictures(int count) {
  std::vector<PictureRow::Picture> row;
  // ALL_CATEGORIES is itself a valid last entry, so a larger count is cut off there; zero or less
  // gives an empty row.
  for (int k = 0; k < count && k <= ALL_CATEGORIES; ++k) {
    const std::string_view name = CategorySectionName(k);
    row.push_back({Picture(CategoryPicture(k, false)), Picture(CategoryPicture(k, true)),
                   QString::fromUtf8(name.data(), qsizetype(name.size()))});
  }
  return row;
}

std::vector<PictureRow::Picture> LevelRowPictures() {
  std::vector<PictureRow::Picture> row;
  for (int k = 0; k < 4; ++k) {
    row.push_back({Picture(LevelPicture(k, false)), Picture(LevelPicture(k, true)),
                   QString("Level %1").arg(k + 1)});
  }
  return row;
}

}  // namespace tolvan
