// HelloWorld's touch logic: which tool a touch picks, where a held tool goes while the finger
// moves and when it has done its work, and what a release gives back. The tests of one handler
// are independent and run in a fixed order; a state one of them changes is seen by the later ones.
#include "common/Layout.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/particles/ParticleSystem.h"
#include "kit/VynImage.h"
#include "phases/HelloWorld.h"

using engine::Vec2;
using namespace hello_world;

bool HelloWorld::hit(VynImage* sprite) const { return sprite->boundingBox().containsPoint(touchpoint); }

bool HelloWorld::reaches(VynImage* sprite, const TargetSquare& target) const {
  const engine::Rect square(layout::refX(target.corner.x), layout::refY(target.corner.y), target.side, target.side);
  return sprite->boundingBox().intersectsRect(square);
}

void HelloWorld::xtTouchesBegan(const engine::TouchSet& touches, engine::Ref*) {
  storeTouchPoint(touches);
  functionfacefollow();
  if (lightstate == 0 && hit(lightbtn)) picklight();
  if (lightstate == 2 && hit(lighttool)) switchonlight();
  if (skinwrapperstate == 1 && hit(skinwrapperbtn)) pickskinwrapper();
  if (tonguepressstate == 1 && hit(tonguepressbtn)) picktonguepress();
  if (injectionstate == 0 && hit(injectionbtn)) pickinjection();
  if (scannerstate == 1 && hit(scannerbtn)) pickscanner();
  if (bracesstate == 1 && hit(bracesbtn)) pickbraces();
  if (dryerstate == 1 && hit(dryerbtn)) pickdryer();
  if (drillstate == 1 && hit(drillbtn)) pickdrill();
  functionsettingtouch(touchpoint);
}

void HelloWorld::xtTouchesMoved(const engine::TouchSet& touches, engine::Ref*) {
  storeTouchPoint(touches);
  functionfacefollow();
  if (lightstate == 1) draglight();
  if (skinwrapperstate == 2) dragskinwrapper();
  if (tonguepressstate == 2) dragtonguepress();
  if (injectionstate == 1) draginjection();
  if (injectionstate == 2 && hit(injectionplunger)) pressinjection(touches);
  if (scannerstate == 2) dragscanner();
  if (bracesstate == 2) dragbraces();
  // The dryer's line is a page position like the others: x 400 of 768, right of the mouth's middle.
  if (dryerstate == 2 && touchpoint.x > layout::refX(kDryerMinX)) dragdryer();
  if (drillstate == 2) dragdrill();
}

void HelloWorld::xtTouchesEnded(const engine::TouchSet& touches, engine::Ref*) {
  storeTouchPoint(touches);
  functionfacerest();
  if (lightstate == 1) releaselight();
  if (skinwrapperstate == 2) releaseskinwrapper();
  if (tonguepressstate == 2) releasetonguepress();
  if (injectionstate == 1) releaseinjection();
  if (scannerstate == 2) releasescanner();
  if (bracesstate == 2) releasebraces();
  if (dryerstate == 2) releasedryer();
  if (drillstate == 2) releasedrill();
}

void HelloWorld::xtDoubleTapGesture(Vec2) {
  if (lightstate > 1) doubleTapExpression();
}

// --- drags ----------------------------------------------------------------------------------

void HelloWorld::draglight() {
  lighttool->setPosition(touchpoint);
  if (reaches(lighttool, kLampTarget)) functionsetlightposition();
}

void HelloWorld::dragskinwrapper() {
  skinwrappertool->setPosition(touchpoint);
  if (!reaches(skinwrappertool, kWrapperTarget)) return;
  functionskinwrapperaction();
  leavetoolholdmode();
}

void HelloWorld::dragtonguepress() {
  tonguepresstool->setPosition(touchpoint);
  if (reaches(tonguepresstool, kPresserTarget)) functiontonguepressaction();
}

void HelloWorld::draginjection() {
  injectionbtn->setPosition(touchpoint);
  if (reaches(injectionbtn, kInjectionTarget)) insertinjection();
}

// Only a move that goes left and down pushes the plunger; each push takes a little fluid, and
// the push after the fluid is gone empties the syringe.
void HelloWorld::pressinjection(const engine::TouchSet& touches) {
  engine::log("injection pressed");
  const engine::Touch* touch = touches.front();
  const Vec2 now = touch->location();
  const Vec2 before = touch->previousLocation();
  if (!(now.x < before.x && now.y < before.y)) return;
  if (injectionfluid->scaleY() > 0) {
    injectionplunger->setPosition(injectionplunger->position() + kPlungerPressPoints);
    injectionfluid->setScaleY(layout::refScaleY(injectionfluid->scaleY() - kFluidPerPress));
  } else {
    emptyinjection();
  }
}

void HelloWorld::dragscanner() {
  for (VynImage* part : {scanner1, scanner2, scanner3}) part->setPosition(touchpoint);
  if (reaches(scanner2, kScannerTarget)) placescanner();
}

void HelloWorld::dragbraces() {
  bracesbtn->setPosition(touchpoint);
  if (reaches(bracesbtn, kBracesTarget)) fitbraces();
}

// Progress counts on every move with the dryer over the teeth; once it is past the mark, the
// next move right of the line finishes, over the teeth or not.
void HelloWorld::dragdryer() {
  dryertool->setPosition(touchpoint);
  toolparticles->setPosition(touchpoint - layout::refPoint(kDryerAirOffset.x, kDryerAirOffset.y));
  if (dryertool->boundingBox().intersectsRect(dent->boundingBox()) && dryerprogress < kDryerDone) {
    dryerprogress += kDryerStep;
  } else if (dryerprogress > kDryerDone) {
    finishdryer();
  }
}

// The drilled spot grows with the progress while the drill is on it.
void HelloWorld::dragdrill() {
  drilltool->setPosition(touchpoint);
  flickerdrill();
  if (!drilltool->boundingBox().intersectsRect(drilledmark->boundingBox())) return;
  if (drillprogress > kDrillDone) {
    finishdrill();
  } else {
    drilledmark->applyScale(layout::refScale(drillprogress));
    drillprogress += kDrillStep;
  }
}
