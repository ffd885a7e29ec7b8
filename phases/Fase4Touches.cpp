// Fase4's touch routing: each touch goes to the tools whose step has come, in the tools' order.
// The tests of one handler run in a fixed order; a state one of them changes is seen by the
// later ones.
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "phases/Fase4.h"
#include "phases/fase4/Fase4Steps.h"

using namespace fase4;

// Another finger that comes down while a tool is held can still tap germs away; it picks nothing.
void Fase4::xtTouchesBegan(const engine::TouchSet& touches, engine::Ref*) {
  const engine::Touch* touch = finger_.began(touches);
  if (!touch) {
    if (touches.empty()) return;
    touchpoint = touches.front()->location();
    germs.tapgerms();
    return;
  }
  touchpoint = touch->location();
  functionsettingtouch(touchpoint);
  functionfacefollow();
  germs.tapgerms();
  if (germs.germcount == kGermCount + 1) tongueCleaner.onTouchBegan();
  if (tongueCleaner.tonguestate == 2) toothBrush.onTouchBegan();
  if (water.showerstate == 0 && toothBrush.brushstate == 2 && hits(water.showerbtn, touchpoint)) pickShower();
  if (water.waterremoverstate == 0 && water.showerstate == 2 && hits(water.waterremoverbtn, touchpoint)) {
    pickWaterRemover();
  }
  if (water.waterremoverstate == 2) freshener.onTouchBegan();
}

void Fase4::xtTouchesMoved(const engine::TouchSet& touches, engine::Ref*) {
  const engine::Touch* touch = finger_.moved(touches);
  if (!touch) return;
  touchpoint = touch->location();
  functionfacefollow();
  tongueCleaner.onTouchMoved();
  toothBrush.onTouchMoved();
  if (water.showerstate == 1) dragShower();
  if (water.waterremoverstate == 1) dragWaterRemover();
  freshener.onTouchMoved();
  engine::log("%f", touchpoint.x);
  engine::log("%f", touchpoint.y);
}

void Fase4::xtTouchesEnded(const engine::TouchSet& touches, engine::Ref*) {
  const engine::Touch* touch = finger_.ended(touches);
  if (!touch) return;
  touchpoint = touch->location();
  tongueCleaner.onTouchEnded();
  toothBrush.onTouchEnded();
  if (water.showerstate == 1) releaseShower();
  if (water.waterremoverstate == 1) releaseWaterRemover();
  freshener.onTouchEnded();
  functionfacerest();
}

void Fase4::touchesCancelled(const engine::TouchSet& touches) { xtTouchesEnded(touches, nullptr); }
