// Fase3's touch logic: which tool a touch picks, what a held tool does while the finger moves,
// and what a lifted finger gives back. The tests of one handler run in a fixed order; a state
// that one of them changes is seen by the later ones. Each step can be picked only once the step
// before it is done.
#include "common/Layout.h"
#include "engine/input/Touch.h"
#include "kit/VynActions.h"
#include "kit/VynImage.h"
#include "kit/VynSound.h"
#include "phases/Fase3.h"

using engine::Vec2;
using namespace fase3;

bool Fase3::hit(VynImage* sprite) const { return sprite->boundingBox().containsPoint(touchpoint); }

bool Fase3::reaches(VynImage* sprite, const SwellingTarget& target) const {
  const engine::Rect square(layout::refX(target.corner.x), layout::refY(target.corner.y), target.sidePoints,
                            target.sidePoints);
  return sprite->boundingBox().intersectsRect(square);
}

void Fase3::xtTouchesBegan(const engine::TouchSet& touches, engine::Ref*) {
  const engine::Touch* touch = finger_.began(touches);
  if (!touch) return;
  touchpoint = touch->location();
  functionfacefollow();
  if (water.showerstate == 0 && hit(water.showerbtn)) pickshower();
  if (water.waterremoverstate == 0 && water.showerstate == 2 && hit(water.waterremoverbtn)) pickwaterremover();
  if (syringestate == 0 && water.waterremoverstate == 2 && !swellingsdrained() && hit(swellremoverbtn)) {
    picksyringe();
  }
  functionsettingtouch(touchpoint);
  if (dirtremoverstate == 0 && swellingsdrained() && hit(dirtremoverbtn)) pickdirtremover();
}

void Fase3::xtTouchesMoved(const engine::TouchSet& touches, engine::Ref*) {
  const engine::Touch* touch = finger_.moved(touches);
  if (!touch) return;
  touchpoint = touch->location();
  functionfacefollow();
  if (water.showerstate == 1) dragshower();
  if (water.waterremoverstate == 1) dragwaterremover();
  if (syringestate == 1 && !swellingsdrained()) dragsyringe();
  if (syringestate == 2 && leftswellstate == 1 && hit(syringeplunger)) pullplunger(Side::Left, *touch);
  if (syringestate == 2 && rightswellstate == 1 && hit(syringeplunger)) pullplunger(Side::Right, *touch);
  if (dirtremoverstate == 1) dragdirtremover();
}

void Fase3::xtTouchesEnded(const engine::TouchSet& touches, engine::Ref*) {
  const engine::Touch* touch = finger_.ended(touches);
  if (!touch) return;
  touchpoint = touch->location();
  if (water.showerstate == 1) releaseshower();
  if (water.waterremoverstate == 1) releasewaterremover();
  if (syringestate == 1) releasesyringe();
  if (dirtremoverstate == 1) throwpad();
  functionfacerest();
}

void Fase3::touchesCancelled(const engine::TouchSet& touches) { xtTouchesEnded(touches, nullptr); }

// --- shared reactions ------------------------------------------------------------------------

void Fase3::pickupframe() {
  VynSound::playEffect("Object Select.m4a");
  entertoolholdmode();
  holdRandomExpressions();
}

void Fase3::putbackframe() {
  leavetoolholdmode();
  resumeRandomExpressions();
}

void Fase3::faceonpick() {
  stopactions();
  functiontounganimation(true);
  swellanimation();
}

void Fase3::slidein(VynImage* button, Vec2 slot) {
  const Vec2 to = layout::refPoint(slot.x, slot.y);
  button->runAction(VynEaseIn::applyEaseIn(VynMoveTo::applyMove(kSlideTime, to.x, to.y), kSlideEaseRate));
}

// Each fade replaces the one before, so a quick pick after a release still ends fully shown.
void Fase3::showcaption(VynImage* caption, float fade) {
  caption->stopAllActions();
  caption->setVisible(true);
  caption->runAction(VynFadeIn::applyFadeIn(fade));
}

void Fase3::hidecaption(VynImage* caption, float fade) {
  caption->stopAllActions();
  caption->runAction(VynFadeOut::applyFadeOut(fade));
}

// --- shower ----------------------------------------------------------------------------------

void Fase3::pickshower() {
  stopactions();
  blinkingEyeExpression();
  scheduleExpression(FaceExpression::Normal, kShowerPickFace);
  functiontounganimation(true);
  swellanimation();
  water.pickShower(touchpoint);
  pickupframe();
}

void Fase3::dragshower() {
  if (water.dragShower(touchpoint).finished) finishshower();
}

// The shower's loop is silenced before the next tool's arrival sound, which would otherwise be
// cut off at once.
void Fase3::finishshower() {
  water.finishShower();
  VynSound::stopAllEffects();
  toolsoundon = 0;
  VynSound::playEffect("Sheet Filling.m4a");
  slidein(water.waterremoverbtn, kSlot);
  completionburst(touchpoint, kBurstWait);
  putbackframe();
}

void Fase3::releaseshower() {
  water.releaseShower();
  putbackframe();
}

// --- water remover ---------------------------------------------------------------------------

void Fase3::pickwaterremover() {
  faceonpick();
  water.pickWaterRemover();
  weiredExpression();
  scheduleExpression(FaceExpression::Normal, kRemoverPickFace);
  pickupframe();
}

void Fase3::dragwaterremover() {
  if (water.dragWaterRemover(touchpoint).finished) finishwaterremover();
}

void Fase3::finishwaterremover() {
  water.finishWaterRemover();
  completionburst(touchpoint, kBurstWait);
  slidein(swellremoverbtn, kSlot);
  VynSound::stopAllEffects();
  toolsoundon = 0;
  putbackframe();
}

void Fase3::releasewaterremover() {
  water.releaseWaterRemover();
  putbackframe();
}
