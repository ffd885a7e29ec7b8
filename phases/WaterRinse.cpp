/*
 * Routes touches to the water tool whose state allows them: 0 can be picked, 1 is held, 2 is done.
 */
#include "phases/WaterRinse.h"

#include "kit/VynImage.h"
#include "phases/WaterTools.h"

namespace {

bool hits(const VynImage* sprite, engine::Vec2 point) { return sprite->boundingBox().containsPoint(point); }

}  // namespace

void WaterRinse::onTouchBegan() {
  if (water_.showerstate == 0 && hits(water_.showerbtn, scene_.touchpoint)) pickShower();
  // The shower must be done (2), so the touch that picks it, which makes it 1, can't also pick the
  // remover.
  if (water_.waterremoverstate == 0 && water_.showerstate == 2 && hits(water_.waterremoverbtn, scene_.touchpoint)) {
    pickWaterRemover();
  }
}

void WaterRinse::onTouchMoved() {
  if (water_.showerstate == 1) dragShower();
  if (water_.waterremoverstate == 1) dragWaterRemover();
}

void WaterRinse::onTouchEnded() {
  if (water_.showerstate == 1) releaseShower();
  if (water_.waterremoverstate == 1) releaseWaterRemover();
}
