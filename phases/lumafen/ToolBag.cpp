/*
 * Moves four tool buttons out of a bag and back into it, and keeps the bag's and the buttons'
 * pictures in step with that. toggle only stops old motions, flips bagopen and returns the
 * direction; the caller then starts comeOut or goIn and chooses when to call showMoving and
 * showResting. Pictures of used tools are handled apart from this, through blank and releasedtool.
 */
#include "phases/lumafen/ToolBag.h"

#include "common/Layout.h"
#include "kit/VynActionEffects.h"
#include "kit/VynActions.h"
#include "kit/VynButton.h"
#include "kit/VynImage.h"
#include "phases/LumafenPhase5Layout.h"
#include "phases/ScenePictures.h"

namespace lumafen {

using scene_pictures::moveTo;

namespace {

// The pictures and the slots share one order, and the index is the tool number minus one: tool 3
// uses laserbtn.png and kLaserSlot. Both tables must change together.
const char* const kButtonPictures[ToolBag::kTools] = {"COTTONSTICKBTN.png", "tubebtn.png", "laserbtn.png", "drillbtn.png"};
const BagSlot* const kSlots[ToolBag::kTools] = {&kCottonSlot, &kTubeSlot, &kLaserSlot, &kDrillSlot};

engine::FiniteTimeAction* waitFor(float seconds) { return VynDelayTime::applyDelayTime(seconds); }

void showBagPicture(VynButtonImage* item, const char* file) {
  item->changeNormalImage(file);
  item->changeSelectedImage(file);
}

// A button comes out of the bag to its place: it shows after its wait, then moves out eased
// back-out while it grows to full size.
void comeOutOfBag(VynImage* button, const BagSlot& slot) {
  // A slot with no wait shows its button immediately instead of through an action.
  if (slot.showAfter > 0) {
    button->runAction(VynSequence::applySequence(waitFor(slot.showAfter), VynShow::create(), nullptr));
  } else {
    button->setVisible(true);
  }
  button->runAction(VynSequence::applySequence(
      waitFor(slot.comeOutAfter), VynEaseBackOut::applyAction(moveTo(slot.place, kButtonComeOut)), nullptr));
  // The growth is its own action and starts at once, without waiting for comeOutAfter.
  button->runAction(VynScaleTo::applyScale(kButtonGrow, layout::refScale(1)));
}

// A button goes back into the bag, shrinking, and hides once the movement is over.
void goIntoBag(VynImage* button, const BagSlot& slot) {
  const float small = layout::refScale(kButtonInBagScale);
  button->runAction(VynSequence::applySequence(
      waitFor(slot.goInAfter),
      VynEaseBackIn::applyAction(VynSpawn::applySpawn(moveTo(kButtonInBag, kButtonGoIn),
                                                      VynScaleTo::applyScale(kButtonShrink, small), nullptr)),
      nullptr));
  // This wait counts from the call, not from the end of the sequence above. It has to cover
  // goInAfter plus the longer of the move and the shrink for each slot, or a button vanishes on
  // its way.
  button->runAction(VynSequence::applySequence(waitFor(kButtonHideAfter), VynHide::create(), nullptr));
}

}  // namespace

void ToolBag::create(engine::Node* layer, VynButtonImage* item) {
  bagitem = item;
  bagitem->applyScale(layout::refScale(1));
  bagmenu = VynButton::btnAdd(bagitem, layer, 0, 0);
  bagmenu->setPosition(layout::refPoint(kBagStart.x, kBagStart.y));
  bagmenu->runAction(moveTo(kBagPlace, kBagArrive));

  bagcover = VynButtonImage::imageAdd("setting_on.png", "setting_on.png");
  bagcover->applyScaleX(layout::refScaleX(kBagCoverScale.x));
  bagcover->applyScaleY(layout::refScaleY(kBagCoverScale.y));
  // The cover is fully transparent and is given no tap handler here.
  bagcover->applyAlpha(0);
  bagcovermenu = VynButton::btnAdd(bagcover, layer, 0, 0);
  bagcovermenu->setPosition(layout::refPoint(kBagCoverAway.x, kBagCoverAway.y));
  layer->reorderChild(bagcovermenu, kBagCoverZ);

  for (int i = 0; i < kTools; ++i) {
    VynImage* image = scene_pictures::add(layer, kButtonPictures[i], kButtonStart, 0);
    image->applyScaleX(layout::refScaleX(kButtonStartScale));
    image->applyScaleY(layout::refScaleY(kButtonStartScale));
    // The buttons travel to the bag while hidden; comeOut is what makes them visible.
    image->runAction(moveTo(kButtonInBag, kButtonArrive));
    image->setVisible(false);
    buttons[i] = image;
  }
  button(3)->applyFlipX(true);  // the laser points the other way
}

ToolBag::Move ToolBag::toggle() {
  // Waits still pending from the last movement are dropped too. Otherwise a hide queued by goIn
  // could fire after the buttons have come out again and make them disappear.
  for (VynImage* each : buttons) each->stopAllActions();
  bagmenu->stopAllActions();
  // bagopen starts at 1, so unless it has been changed the first toggle returns GoIn. A value
  // other than 0 or 1 gives None and stays as it is, though the motions have been stopped by then.
  if (bagopen == 1) {
    bagopen = 0;
    bagitem->stopAllActions();
    VynActionEffects::VynEntryAction(bagitem, kBagJellyTime, kBagJellyDelay, Jelly);
    return Move::GoIn;
  }
  if (bagopen != 0) return Move::None;
  bagopen = 1;
  VynActionEffects::VynEntryAction(bagitem, kBagJellyTime, kBagJellyDelay, Jelly);
  return Move::ComeOut;
}

void ToolBag::comeOut() {
  for (int i = 0; i < kTools; ++i) comeOutOfBag(buttons[i], *kSlots[i]);
}

void ToolBag::goIn() {
  for (int i = 0; i < kTools; ++i) goIntoBag(buttons[i], *kSlots[i]);
}

void ToolBag::showMoving() {
  bagcovermenu->setPosition(layout::refPoint(kBagCoverAway.x, kBagCoverAway.y));
  showBagPicture(bagitem, "setting_on.png");
}

void ToolBag::showResting() {
  // A motion still running on the cover would carry it away from the resting place set next.
  bagcovermenu->stopAllActions();
  bagcovermenu->setPosition(layout::refPoint(kBagCoverRest.x, kBagCoverRest.y));
  showBagPicture(bagitem, "setting_off.png");
}

// This leaves releasedtool alone, so a later restoreReleased still finds its tool and sets the
// same picture again.
void ToolBag::resetButtonPictures() {
  for (int i = 0; i < kTools; ++i) buttons[i]->imageChange(kButtonPictures[i]);
}

// The tool must be 1 to 4, since button() subtracts one and indexes the array without a check.
void ToolBag::blank(int tool) { button(tool)->imageChange("BLANKBTN.png"); }

bool ToolBag::restoreReleased() {
  // With releasedtool at 2, buttons[1] gets tubebtn.png back and the field returns to 0, so a
  // second call returns false. Numbers outside 1 to 4 are refused before they reach the array.
  if (releasedtool < 1 || releasedtool > kTools) return false;
  button(releasedtool)->imageChange(kButtonPictures[releasedtool - 1]);
  releasedtool = 0;
  return true;
}

}  // namespace lumafen
