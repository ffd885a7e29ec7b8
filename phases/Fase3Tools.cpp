// Fase3's syringe, which drains one swelling per insertion, and its cotton pad, which wipes the
// dirt and is thrown into the dustbin after each use.
#include <algorithm>

#include "common/Layout.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "kit/VynActions.h"
#include "kit/VynImage.h"
#include "kit/VynSound.h"
#include "kit/VynTimer.h"
#include "phases/Fase3.h"

using engine::Vec2;
using namespace fase3;

namespace {

void placeAt(engine::Node* node, Vec2 ref) { node->setPosition(layout::refPoint(ref.x, ref.y)); }

// An offset of `ref` reference units, in window points.
Vec2 offset(float x, float y) { return Vec2(x * layout::refScaleX(1), y * layout::refScaleY(1)); }

}  // namespace

// --- syringe ---------------------------------------------------------------------------------

void Fase3::picksyringe() {
  faceonpick();
  syringestate = 1;
  showcaption(swellremovercaption, kCaptionFadeIn);
  function_show_hide_injection(true, kSyringeShownX);
  placeAt(swellremoverbtn, kButtonWaiting);
  if (leftswellstate == 0) placeAt(leftinjectmark, kLeftSwelling.mark);
  if (rightswellstate == 0) placeAt(rightinjectmark, kRightSwelling.mark);
  pickupframe();
}

void Fase3::dragsyringe() {
  syringebarrel->setPosition(touchpoint);
  syringeneedle->setPosition(touchpoint + offset(0, kNeedleAbove));
  syringefluid->setPosition(touchpoint + offset(0, kFluidAbove));
  syringeplunger->setPosition(touchpoint - offset(0, kPlungerBelow));
  if (leftswellstate == 0 && reaches(syringeneedle, kLeftSwelling)) {
    insertsyringe(Side::Left);
  } else if (rightswellstate == 0 && reaches(syringeneedle, kRightSwelling)) {
    insertsyringe(Side::Right);
  }
}

void Fase3::insertsyringe(Side side) {
  const SwellingTarget& target = side == Side::Left ? kLeftSwelling : kRightSwelling;
  placesyringe(target.barrel, target.needle, target.fluid, target.plunger);
  (side == Side::Left ? leftswellstate : rightswellstate) = 1;
  syringestate = 2;
  for (VynImage* mark : {leftinjectmark, rightinjectmark}) mark->setPosition(kMarkAwayPoints);
}

// Only a move downward pulls: each pull lowers the plunger, fills the column a little and shrinks
// and fades the swelling; the first pull past a full column drains it.
void Fase3::pullplunger(Side side, const engine::Touch& touch) {
  const Vec2 now = touch.location();
  const Vec2 before = touch.previousLocation();
  engine::log("injection pressed");
  if (!(now.y < before.y)) return;
  const float fullColumn = layout::refScaleY(1);
  if (syringefluid->scaleY() > fullColumn) {
    drainswelling(side);
    return;
  }
  const SwellingTarget& target = side == Side::Left ? kLeftSwelling : kRightSwelling;
  syringeplunger->setPosition(Vec2(layout::refX(target.plunger.x), syringeplunger->position().y - offset(0, kPlungerPull).y));
  syringefluid->applyScaleY(syringefill);
  syringefill += kFillPerPull * fullColumn;
  VynImage* swelling = side == Side::Left ? leftswelling : rightswelling;
  float& factor = side == Side::Left ? leftswellscale : rightswellscale;
  swelling->applyScale(factor * layout::refScale(1));
  factor -= kShrinkPerPull * layout::refScale(1);
  swelling->setOpacity(static_cast<unsigned char>(std::max(0, swelling->opacity() - kSwellingFadePerPull)));
  engine::log("%f", side == Side::Left ? static_cast<float>(swelling->opacity()) : rightswellscale);
}

void Fase3::drainswelling(Side side) {
  VynSound::playEffect("injection.m4a");
  if (side == Side::Left) {
    rightEyeCloseExpression();
  } else {
    leftEyeCloseExpression();
  }
  VynSound::playEffect("ouch_soundspeed.mp3");
  syringestate = 0;
  (side == Side::Left ? leftswellstate : rightswellstate) = 2;
  syringefluid->applyScaleY(0);
  syringefill = 0;
  placesyringe(kBarrelAway, kNeedleAway, kFluidAway, kPlungerAway);
  for (VynImage* mark : {leftinjectmark, rightinjectmark}) placeAt(mark, kMarkDrained);
  hidecaption(swellremovercaption, kCaptionFadeOut);
  placeAt(swellremoverbtn, kSlot);
  (side == Side::Left ? leftswelling : rightswelling)->setVisible(false);
  scheduleExpression(FaceExpression::Normal, kDrainedFace);
  if (!swellingsdrained()) return;  // tool-hold mode lasts until the other swelling is drained
  VynSound::playEffect("Sheet Filling.m4a");
  slidein(dirtremoverbtn, kDirtRemoverSlot);
  completionburst(touchpoint, kBurstWait);
  placeAt(swellremoverbtn, kSyringeButtonGone);
  putbackframe();
}

void Fase3::releasesyringe() {
  syringestate = 0;
  placeAt(swellremoverbtn, kSlot);
  function_show_hide_injection(false, kSyringeHiddenX);
  hidecaption(swellremovercaption, kCaptionFadeOut);
  functionimageeffect(swellremoverbtn);
  putbackframe();
}

// --- dirt remover ----------------------------------------------------------------------------

VynImage* Fase3::dirtpatch(int index) const {
  VynImage* const patches[] = {dirt1, dirt2, dirt3, dirt4, dirt5, dirt6};
  return patches[index];
}

// A fresh pad: the one thrown a moment ago may still be waiting to sink, and that sink must not
// carry away the pad now in the finger.
void Fase3::pickdirtremover() {
  faceonpick();
  dirtremoverstate = 1;
  VynTimer::VynUnschedule(this, &Fase3::functionmovetodustbin);
  cottonclean->stopAllActions();
  cottondirty->stopAllActions();
  placeAt(dirtremovercaption, kCaption);
  showcaption(dirtremovercaption, kCaptionFadeIn);
  cottonclean->setPosition(touchpoint);
  cottondirty->setPosition(touchpoint);
  reorderChild(cottonclean, kPadHeldZ);
  reorderChild(cottondirty, kPadHeldZ + 1);
  cottondirty->applyAlpha(0);
  toolsoundon = 0;
  pickupframe();
}

// The pad soils a little for every patch it wipes in a move; a patch keeps the last opacity it
// was given, a small residue above 0.
void Fase3::dragdirtremover() {
  cottonclean->setPosition(touchpoint);
  cottondirty->setPosition(touchpoint);
  const engine::Rect pad = cottonclean->boundingBox();
  bool onDirt = false;
  for (int i = 0; i < 6; ++i) onDirt = onDirt || pad.intersectsRect(dirtpatch(i)->boundingBox());
  if (onDirt) {
    if (toolsoundon == 0) {
      VynSound::playEffect("Cotton.m4a", true);
      toolsoundon = 1;
    }
  } else {
    VynSound::stopAllEffects();
    toolsoundon = 0;
  }
  for (int i = 0; i < 6; ++i) {
    if (!pad.intersectsRect(dirtpatch(i)->boundingBox()) || !(dirtalpha[i] > 0)) continue;
    dirtpatch(i)->applyAlpha(dirtalpha[i]);
    dirtalpha[i] -= kWipePerMove;
    if (cottondirt < kDirtStart) {
      cottondirty->applyAlpha(cottondirt);
      cottondirt += kWipePerMove;
    }
  }
  if (std::all_of(std::begin(dirtalpha), std::end(dirtalpha), [](float counter) { return counter <= 0; })) {
    finishdirtremover();
  }
}

void Fase3::finishdirtremover() {
  dirtremoverstate = 2;
  cottonclean->setVisible(false);
  cottondirty->setVisible(false);
  completionburst(layout::refPoint(kDirtBurst.x, kDirtBurst.y), kDirtBurstWait);
  hidecaption(dirtremovercaption, kDoneCaptionFade);
  const Vec2 gone = layout::refPoint(kDirtRemoverGone.x, kDirtRemoverGone.y);
  dirtremoverbtn->runAction(VynMoveTo::applyMove(kDirtRemoverLeaves, gone.x, gone.y));
  leavetoolholdmode();
  VynSound::stopAllEffects();
  toolsoundon = 0;
  resumeRandomExpressions();
  normalExpression();
}

// The scrubbing loop is silenced before the dustbin's sound, which would otherwise be cut off.
void Fase3::throwpad() {
  dirtremoverstate = 0;
  VynSound::stopAllEffects();
  toolsoundon = 0;
  VynSound::playEffect("Dustbin.m4a");
  const Vec2 over = layout::refPoint(kPadThrown.x, kPadThrown.y);
  cottonclean->runAction(VynMoveTo::applyMove(kPadThrowTime, over.x, over.y));
  cottondirty->runAction(VynMoveTo::applyMove(kPadThrowTime, over.x, over.y));
  cottondirt = 0;
  hidecaption(dirtremovercaption, kThrowCaptionFade);
  VynTimer::VynUnschedule(this, &Fase3::functionmovetodustbin);
  VynTimer::VynScheduleOnce(this, &Fase3::functionmovetodustbin, kPadSinkAfter);
  functionimageeffect(dirtremoverbtn);
  putbackframe();
}
