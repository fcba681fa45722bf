#include "mainwin/window_geometry.h"

namespace tolvan {

StripHit HitTitleStrip(int x, int y, int stripTop) {
  StripHit hit;
  if (y <= stripTop || y >= stripTop + STRIP_PICTURE_HEIGHT) return hit;
  if (x > CategoryPictureX(0) &&
      x < CategoryPictureX(10)) {  // ten pictures: the nine categories and All
    hit.kind = StripHit::Category;
    hit.index = (x - CategoryPictureX(0)) / 24;
  } else if (x > LevelPictureX(0) && x < LevelPictureX(4)) {
    hit.kind = StripHit::Level;
    hit.index = (x - LevelPictureX(0)) / 24;
  } else if (x > CALCULATOR_PICTURE_X && x < CALCULATOR_PICTURE_X + 16) {
    hit.kind = StripHit::Calculator;
  }
  return hit;
}

}  // namespace tolvan
