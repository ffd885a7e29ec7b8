#include "phases/hello_world/Dryer.h"

#include "common/Layout.h"
#include "engine/particles/ParticleSystem.h"
#include "kit/VynImage.h"
#include "kit/VynSound.h"

namespace hello_world {

void Dryer::onTouchBegan() {
  if (dryerstate == 1 && hit(dryerbtn)) pickdryer();
}

// The dryer's line is a page position like the others: x 400 of 768, right of the mouth's middle.
void Dryer::onTouchMoved(const engine::TouchSet&) {
  if (dryerstate == 2 && scene_.touchpoint.x > layout::refX(kDryerMinX)) dragdryer();
}

void Dryer::onTouchEnded() {
  if (dryerstate == 2) releasedryer();
}

void Dryer::functioncreatedryer() {
  if (dryerstate != 0) return;
  dryerstate = 1;
  arrive(dryerbtn, kDryerSlot);
}

void Dryer::startdryersound() {
  if (dryersoundon) return;
  VynSound::playEffect("Dryer.mp3", true);
  dryersoundon = true;
}

void Dryer::stopdryersound() {
  VynSound::stopAllEffects();
  dryersoundon = false;
}

void Dryer::pickdryer() {
  pickpreamble();
  startdryersound();
  placeAt(dryerbtn, kTaken);
  dryertool->setPosition(Vec2(layout::refX(kDryerPickX), scene_.touchpoint.y));
  showCaption(dryercaption);
  dryerstate = 2;
  scene_.tiredExpression();
  scene_.unscheduleRandomExpressions();
  scene_.entertoolholdmode();
}

// Progress counts on every move with the dryer over the teeth; once it is past the mark, the
// next move right of the line finishes, over the teeth or not.
void Dryer::dragdryer() {
  const Vec2 finger = scene_.touchpoint;
  dryertool->setPosition(finger);
  scene_.toolparticles->setPosition(finger - layout::refPoint(kDryerAirOffset.x, kDryerAirOffset.y));
  if (dryertool->boundingBox().intersectsRect(scene_.dent->boundingBox()) && dryerprogress < kDryerDone) {
    dryerprogress += kDryerStep;
  } else if (dryerprogress > kDryerDone) {
    finishdryer();
  }
}

void Dryer::finishdryer() {
  dryerstate = 3;
  scene_.functionexitaction(dryertool);
  hideCaption(dryercaption);
  done();
  scene_.toolparticles->removeFromParent();
  scene_.functioncreateparticals();
  scene_.normalExpression();
  stopdryersound();
  restartrandomexpressions();
  scene_.leavetoolholdmode();
}

void Dryer::releasedryer() {
  placeAt(scene_.toolparticles, kAirParked);
  placeAt(dryerbtn, kSlot);
  placeAt(dryertool, kToolGone);
  dryerstate = 1;
  hideCaption(dryercaption);
  scene_.normalExpression();
  stopdryersound();
  scene_.scheduleRandomExpressions();
  scene_.leavetoolholdmode();
}

}  // namespace hello_world
