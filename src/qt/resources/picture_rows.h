// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of the category and level rows, with the names a screen
// reader says for them.
#include <vector>

#include "qt/platform/picture_row.h"

namespace tolvan {

// Categories 0 .. count − 1 (9: the nine stored categories; 10: All
// Categories too), named as in the settings ("Currency & Commodities"),
// drawn at a resolution (see Picture).
std::vector<PictureRow::Picture> CategoryRowPictures(int count = 9, int resolution = 1);
// Levels 1 to 4, named "Level 1" … "Level 4".
std::vector<PictureRow::Picture> LevelRowPictures(int resolution = 1);

// The same rows as sources, so a row draws them at its own resolution.
PictureRow::PictureSource CategoryRowSource(int count = 9);
PictureRow::PictureSource LevelRowSource();

}  // namespace tolvan
