// Fase4's touch logic and its first three steps: the germs tapped away, the tongue cleaner and
// the tooth brush. The tests of one handler run in a fixed order; a state one of them changes is
// seen by the later ones.
#include <algorithm>

#include "common/Layout.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "kit/VynActions.h"
#include "kit/VynImage.h"
#include "kit/VynParticle.h"
#include "kit/VynSound.h"
#include "phases/Fase4.h"

using engine::Vec2;
using namespace fase4;

namespace {

void placeAt(engine::Node* node, Vec2 ref) { node->setPosition(layout::refPoint(ref.x, ref.y)); }

}  // namespace

bool Fase4::hit(VynImage* sprite) const { return sprite->boundingBox().containsPoint(touchpoint); }

Vec2 Fase4::brushhead() const { return touchpoint - Vec2(kBrushHeadLeft * layout::refScaleX(1), 0); }

// Another finger that comes down while a tool is held can still tap germs away; it picks nothing.
void Fase4::xtTouchesBegan(const engine::TouchSet& touches, engine::Ref*) {
  const engine::Touch* touch = finger_.began(touches);
  if (!touch) {
    if (touches.empty()) return;
    touchpoint = touches.front()->location();
    tapgerms();
    return;
  }
  touchpoint = touch->location();
  functionsettingtouch(touchpoint);
  functionfacefollow();
  tapgerms();
  if (tonguestate == 0 && germcount == 6 && hit(tonguecleanerbtn)) pickTongueCleaner();
  if (brushstate == 0 && tonguestate == 2 && hit(toothbrushbtn)) pickBrush();
  if (water.showerstate == 0 && brushstate == 2 && hit(water.showerbtn)) pickShower();
  if (water.waterremoverstate == 0 && water.showerstate == 2 && hit(water.waterremoverbtn)) pickWaterRemover();
  if (freshenerstate == 0 && water.waterremoverstate == 2 && hit(freshenerbtn)) pickFreshener();
}

void Fase4::xtTouchesMoved(const engine::TouchSet& touches, engine::Ref*) {
  const engine::Touch* touch = finger_.moved(touches);
  if (!touch) return;
  touchpoint = touch->location();
  functionfacefollow();
  if (tonguestate == 1) dragTongueCleaner();
  if (brushstate == 1) dragBrush();
  if (water.showerstate == 1) dragShower();
  if (water.waterremoverstate == 1) dragWaterRemover();
  if (freshenerstate == 1) dragFreshener();
  engine::log("%f", touchpoint.x);
  engine::log("%f", touchpoint.y);
}

void Fase4::xtTouchesEnded(const engine::TouchSet& touches, engine::Ref*) {
  const engine::Touch* touch = finger_.ended(touches);
  if (!touch) return;
  touchpoint = touch->location();
  if (tonguestate == 1) releaseTongueCleaner();
  if (brushstate == 1) releaseBrush();
  if (water.showerstate == 1) releaseShower();
  if (water.waterremoverstate == 1) releaseWaterRemover();
  if (freshenerstate == 1) releaseFreshener();
  functionfacerest();
}

void Fase4::touchesCancelled(const engine::TouchSet& touches) { xtTouchesEnded(touches, nullptr); }

// --- shared reactions ------------------------------------------------------------------------

void Fase4::slidein(VynImage* button, Vec2 slot) {
  const Vec2 to = layout::refPoint(slot.x, slot.y);
  button->runAction(VynEaseIn::applyEaseIn(VynMoveTo::applyMove(kSlideTime, to.x, to.y), kSlideEaseRate));
}

// Each fade replaces the one before, so a quick pick after a release still ends fully shown.
void Fase4::showcaption(VynImage* caption) {
  caption->stopAllActions();
  caption->setVisible(true);
  caption->runAction(VynFadeIn::applyFadeIn(kCaptionFade));
}

void Fase4::hidecaption(VynImage* caption) {
  caption->stopAllActions();
  caption->runAction(VynFadeOut::applyFadeOut(kCaptionFade));
}

void Fase4::blinkAndRest(float normalAfter) {
  unscheduleRandomExpressions();
  blinkingEyeExpression();
  scheduleExpression(FaceExpression::Normal, normalAfter);
  resumeRandomExpressions();
}

void Fase4::hairToRest() {
  if (hair) hair->setPosition(layout::refPoint(restpos[RigPart::Hair].x, restpos[RigPart::Hair].y));
  if (leftear) leftear->stopAllActions();
}

void Fase4::removespent(engine::Node* node) { node->removeFromParent(); }

// --- germs -----------------------------------------------------------------------------------

// A killed germ has scale 0; its empty box could still hold a tap on its very middle, so killed
// germs are skipped.
void Fase4::tapgerms() {
  for (int i = 0; i < kGermCount; ++i) {
    if (germs[i]->scaleX() > 0 && hit(germs[i])) killgerm(i);
  }
  if (germcount != kGermCount) return;
  VynSound::playEffect("Sheet Filling.m4a");
  slidein(tonguecleanerbtn, kTongueCleanerSlot);
  germscaption->runAction(VynFadeOut::applyFadeOut(kCaptionFade));
  germcount = kGermCount + 1;
}

void Fase4::killgerm(int index) {
  engine::ParticleSystem* blast = VynParticle::particleAdd(nullptr, "germblastparticals.plist", touchpoint.x,
                                                           touchpoint.y);
  blast->setScaleX(layout::refScaleX(1));
  blast->setScaleY(layout::refScaleY(1));
  addChild(blast, 15);
  const Vec2 away = layout::refPoint(kBlastAway.x, kBlastAway.y);
  blast->runAction(VynSequence::applySequence(VynDelayTime::applyDelayTime(kBlastShows), VynHide::create(),
                                              VynMoveTo::applyMove(kBlastLeaves, away.x, away.y),
                                              VynCallFuncN::create(this, &Fase4::removespent), nullptr));
  germs[index]->stopAllActions();
  germs[index]->applyScale(0);
  ++germcount;
  unscheduleRandomExpressions();
  happyExpression();
  scheduleExpression(FaceExpression::Normal, kGermFace);
  resumeRandomExpressions();
  VynSound::playEffect("killing_germs.m4a");
}

// --- tongue cleaner --------------------------------------------------------------------------

void Fase4::pickTongueCleaner() {
  VynSound::playEffect("Object Select.m4a");
  stopactions();
  functiontounganimation(true);
  swellanimation();
  placeAt(tonguecleanerbtn, kButtonTaken);
  tonguecleanertool->setPosition(touchpoint);
  showcaption(tonguecleanercaption);
  tonguestate = 1;
  unscheduleRandomExpressions();
  unscheduleExpression(FaceExpression::BlinkingEye);
  scheduleExpression(FaceExpression::BlinkingEye, kBlinkAfterPick);
  entertoolholdmode();
}

// Moves that miss the tongue dirt change nothing; the sound plays on until the release.
void Fase4::dragTongueCleaner() {
  tonguecleanertool->setPosition(touchpoint);
  if (!tonguecleanertool->boundingBox().intersectsRect(tonguedirt->boundingBox())) return;
  if (toolsoundon == 0) {
    VynSound::playEffect("Tongue Cleaner.m4a", true);
    toolsoundon = 1;
  }
  if (tonguedirtcount > 0) {
    tonguedirt->setOpacity(static_cast<unsigned char>(tonguedirtcount));
    --tonguedirtcount;
  } else {
    finishTongueCleaner();
  }
}

void Fase4::finishTongueCleaner() {
  completionburst(touchpoint, 0.5f);
  placeAt(tonguecleanertool, kToolWaiting);
  tonguestate = 2;
  blinkAndRest(kToolDoneFace);
  VynSound::stopAllEffects();
  VynSound::playEffect("Sheet Filling.m4a");
  slidein(toothbrushbtn, kTongueCleanerSlot);
  hidecaption(tonguecleanercaption);
  toolsoundon = 0;
  leavetoolholdmode();
}

void Fase4::releaseTongueCleaner() {
  placeAt(tonguecleanerbtn, kSlot);
  hidecaption(tonguecleanercaption);
  placeAt(tonguecleanertool, kToolWaiting);
  tonguestate = 0;
  blinkAndRest(kToolBackFace);
  VynSound::stopAllEffects();
  toolsoundon = 0;
  leavetoolholdmode();
}

// --- tooth brush -----------------------------------------------------------------------------

void Fase4::pickBrush() {
  stopactions();
  swellanimation();
  VynSound::playEffect("Object Select.m4a");
  placeAt(toothbrushbtn, kButtonTaken);
  toothbrushtool->setPosition(touchpoint);
  showcaption(toothbrushcaption);
  injectmark->setPosition(brushhead());
  brushstate = 1;
  unscheduleExpression(FaceExpression::Confused);
  scheduleExpression(FaceExpression::Confused, kConfusedAfterPick);
  entertoolholdmode();
}

// The brush head soaps every bubble it covers; the sponge particles show there while it covers
// one. More than 35 full bubbles end the step.
void Fase4::dragBrush() {
  toothbrushtool->setPosition(touchpoint);
  injectmark->setPosition(brushhead());
  const engine::Rect head = injectmark->boundingBox();
  if (head.intersectsRect(dent->boundingBox())) {
    if (toolsoundon == 0) {
      VynSound::playEffect("Brushing.m4a", true);
      toolsoundon = 1;
    }
  } else {
    toolsoundon = 0;
    VynSound::stopAllEffects();
  }
  bool onFoam = false;
  for (int i = 0; i < kBubbleCount; ++i) {
    if (!head.intersectsRect(bubbles[i]->boundingBox())) continue;
    onFoam = true;
    spongeparticles->resetSystem();
    spongeparticles->setPosition(brushhead());
    if (foam[i] < kFoamFull) {
      foam[i] += kFoamPerPass;
      bubbles[i]->applyAlpha(foam[i]);
    }
  }
  if (!onFoam) placeAt(spongeparticles, kSpongeAway);
  const int full = static_cast<int>(std::count_if(std::begin(foam), std::end(foam), [](float f) { return f >= kFoamFull; }));
  if (full > kBubblesToBrush) finishBrush();
}

void Fase4::finishBrush() {
  brushstate = 2;
  completionburst(touchpoint, 0.5f);
  placeAt(toothbrushtool, kToolWaiting);
  placeAt(injectmark, kToolWaiting);
  hidecaption(toothbrushcaption);
  scheduleOnce(engine::timerSelector(&Fase4::functioncreateshower), kNextToolAfter);
  blinkAndRest(kToolDoneFace);
  placeAt(spongeparticles, kSpongeBrushed);
  VynSound::stopAllEffects();
  swellbubbles();
  leavetoolholdmode();
  toolsoundon = 0;
}

void Fase4::swellbubbles() {
  for (VynImage* bubble : bubbles) {
    const float lowTime = kSwellLowTime + kSwellLowTimeSpread * unitClosed();
    const float low = kSwellLow + kSwellLowSpread * unitClosed();
    const float highTime = kSwellHighTime + kSwellHighTimeSpread * unitClosed();
    const float high = kSwellHigh + kSwellHighSpread * unitClosed();
    bubble->runAction(VynRepeatForever::applyRepeatForever(
        VynSequence::applySequence(VynScaleTo::applyScale(lowTime, layout::refScale(low)),
                                   VynScaleTo::applyScale(highTime, layout::refScale(high)), nullptr)));
  }
}

void Fase4::releaseBrush() {
  placeAt(toothbrushbtn, kSlot);
  hidecaption(toothbrushcaption);
  placeAt(toothbrushtool, kToolWaiting);
  placeAt(injectmark, kToolWaiting);
  brushstate = 0;
  confusedExpression();
  placeAt(spongeparticles, kSpongeBack);
  VynSound::stopAllEffects();
  scheduleExpression(FaceExpression::Normal, kToolBackFace);
  resumeRandomExpressions();
  leavetoolholdmode();
  toolsoundon = 0;
}
