// LumafenPhase5's tool bag: the four buttons come out of it and go back in, the bag shows that
// they are moving, the hints slide in for a held tool and a released tool's button gets its
// picture back.
#include "common/Layout.h"
#include "kit/VynActionEffects.h"
#include "kit/VynActions.h"
#include "kit/VynButton.h"
#include "kit/VynButtonImage.h"
#include "kit/VynImage.h"
#include "kit/VynSound.h"
#include "kit/VynTimer.h"
#include "phases/LumafenPhase5.h"
#include "phases/LumafenPhase5Layout.h"

using engine::Vec2;
using namespace lumafen;

namespace {

engine::ActionInterval* moveTo(Vec2 ref, float duration) {
  return VynMoveTo::applyMove(duration, layout::refX(ref.x), layout::refY(ref.y));
}

engine::FiniteTimeAction* waitFor(float seconds) { return VynDelayTime::applyDelayTime(seconds); }

void showBagPicture(VynButtonImage* item, const char* file) {
  item->changeNormalImage(file);
  item->changeSelectedImage(file);
}

// A button comes out of the bag to its place: it shows after its wait, then moves out eased
// back-out while it grows to full size.
void comeOut(VynImage* button, const BagSlot& slot) {
  if (slot.showAfter > 0) {
    button->runAction(VynSequence::applySequence(waitFor(slot.showAfter), VynShow::create(), nullptr));
  } else {
    button->setVisible(true);
  }
  button->runAction(VynSequence::applySequence(
      waitFor(slot.comeOutAfter), VynEaseBackOut::applyAction(moveTo(slot.place, kButtonComeOut)), nullptr));
  button->runAction(VynScaleTo::applyScale(kButtonGrow, layout::refScale(1)));
}

// A button goes back into the bag, shrinking, and hides once the movement is over.
void goIn(VynImage* button, const BagSlot& slot) {
  const float small = layout::refScale(kButtonInBagScale);
  button->runAction(VynSequence::applySequence(
      waitFor(slot.goInAfter),
      VynEaseBackIn::applyAction(VynSpawn::applySpawn(moveTo(kButtonInBag, kButtonGoIn),
                                                      VynScaleTo::applyScale(kButtonShrink, small), nullptr)),
      nullptr));
  button->runAction(VynSequence::applySequence(waitFor(kButtonHideAfter), VynHide::create(), nullptr));
}

}  // namespace

void LumafenPhase5::fun_btnbag(engine::Ref*) {
  VynSound::playEffect("Medical_Box.m4a");
  for (VynImage* button : {cottonbtn, tubebtn, laserbtn, drillbtn}) button->stopAllActions();
  bagmenu->stopAllActions();
  if (bagopen == 1) {
    bagopen = 0;
    bagitem->stopAllActions();
    VynActionEffects::VynEntryAction(bagitem, kBagJellyTime, kBagJellyDelay, Jelly);
    fun_buttonOut();
  } else if (bagopen == 0) {
    bagopen = 1;
    VynActionEffects::VynEntryAction(bagitem, kBagJellyTime, kBagJellyDelay, Jelly);
    fun_buttonIn();
  }
}

void LumafenPhase5::fun_buttonIn(float) {
  VynTimer::VynUnschedule(this, &LumafenPhase5::fun_BagOpen);
  VynTimer::VynScheduleOnce(this, &LumafenPhase5::fun_BagOpen, 0);
  comeOut(cottonbtn, kCottonSlot);
  comeOut(tubebtn, kTubeSlot);
  comeOut(laserbtn, kLaserSlot);
  comeOut(drillbtn, kDrillSlot);
  VynTimer::VynUnschedule(this, &LumafenPhase5::fun_BagClose);
  VynTimer::VynScheduleOnce(this, &LumafenPhase5::fun_BagClose, kBagCloseAfterIn);
}

void LumafenPhase5::fun_buttonOut(float) {
  VynTimer::VynUnschedule(this, &LumafenPhase5::fun_BagOpen);
  VynTimer::VynScheduleOnce(this, &LumafenPhase5::fun_BagOpen, 0);
  goIn(cottonbtn, kCottonSlot);
  goIn(tubebtn, kTubeSlot);
  goIn(laserbtn, kLaserSlot);
  goIn(drillbtn, kDrillSlot);
  VynTimer::VynUnschedule(this, &LumafenPhase5::fun_BagClose);
  VynTimer::VynScheduleOnce(this, &LumafenPhase5::fun_BagClose, kBagCloseAfterOut);
}

// While the buttons move the cover is away and the bag shows it is busy.
void LumafenPhase5::fun_BagOpen(float) {
  VynSound::playEffect("Medical Box.m4a");
  bagcovermenu->setPosition(layout::refPoint(kBagCoverAway.x, kBagCoverAway.y));
  showBagPicture(bagitem, "setting_on.png");
}

void LumafenPhase5::fun_BagClose(float) {
  bagcovermenu->stopAllActions();
  bagcovermenu->setPosition(layout::refPoint(kBagCoverRest.x, kBagCoverRest.y));
  showBagPicture(bagitem, "setting_off.png");
}

void LumafenPhase5::fun_resetButtons() {
  cottonbtn->imageChange("COTTONSTICKBTN.png");
  tubebtn->imageChange("tubebtn.png");
  laserbtn->imageChange("laserbtn.png");
  drillbtn->imageChange("drillbtn.png");
}

void LumafenPhase5::fun_hint(int tool) {
  VynImage* hints[] = {cottonhint, tubehint, laserhint, drillhint};
  if (tool < 1 || tool > 4) return;
  hints[tool - 1]->runAction(moveTo(kHintShown, kHintSlide));
}

void LumafenPhase5::fun_EndImageChange(float) {
  switch (releasedtool) {
    case 1: cottonbtn->imageChange("COTTONSTICKBTN.png"); break;
    case 2: tubebtn->imageChange("tubebtn.png"); break;
    case 3: laserbtn->imageChange("laserbtn.png"); break;
    case 4: drillbtn->imageChange("drillbtn.png"); break;
    default: return;
  }
  releasedtool = 0;
}
