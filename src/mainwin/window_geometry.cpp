/*
 * Maps a point to the picture under it: the title strip is tested first, in unscaled pixels, and
 * only a point outside its band is tested against the transfer pictures, whose positions follow
 * the layout scale.
 */
#include "mainwin/window_geometry.h"

#include "platform/api/geometry.h"

namespace tolvan {
namespace {

bool Between(int v, int low, int width) { return v > low && v < low + width; }

}  // namespace

StripHit HitTitleStrip(int x, int y, int stripTop, int layoutScale) {
  StripHit hit;
  if (y > stripTop && y < stripTop + STRIP_PICTURE_HEIGHT) {
    if (x > CategoryPictureX(0) &&
        x < CategoryPictureX(10)) {  // ten pictures: the nine categories and All
      hit.kind = StripHit::Category;
      // Pictures repeat every 24 pixels: a point 50 pixels right of the first one's origin gives
      // 50 / 24 = 2, the third picture.
      hit.index = (x - CategoryPictureX(0)) / 24;
    } else if (x > LevelPictureX(0) && x < LevelPictureX(4)) {
      hit.kind = StripHit::Level;
      hit.index = (x - LevelPictureX(0)) / 24;
    } else if (x > CALCULATOR_PICTURE_X && x < CALCULATOR_PICTURE_X + 16) {
      hit.kind = StripHit::Calculator;
    }
    return hit;
  }
  const int s = layoutScale;
  if (!Between(y, Scaled(TRANSFER_PICTURE_Y_UNITS, s), TRANSFER_HIT_HEIGHT)) return hit;
  if (Between(x, Scaled(LEFT_TRANSFER_HIT_X_UNITS, s), TRANSFER_HIT_WIDTH)) {
    hit.kind = StripHit::TransferLeft;
  } else if (Between(x, Scaled(RIGHT_TRANSFER_HIT_X_UNITS, s), TRANSFER_HIT_WIDTH)) {
    hit.kind = StripHit::TransferRight;
  }
  return hit;
}

}  // namespace tolvan
