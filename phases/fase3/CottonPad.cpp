/*
 * Turns touches into the life of a cotton pad made of two sprites, a clean and a dirty one, that
 * move as one. A pick takes the state from 0 to 1, and each move wipes the patches under the pad.
 * The move that empties the last counter ends the step at 2, while a lift before that throws the
 * pad away and returns to 0. The patch counters outlive a throw; the pad's own dirt doesn't.
 */
#include "phases/fase3/CottonPad.h"

#include <algorithm>
#include <iterator>

#include "common/Layout.h"
#include "kit/VynActions.h"
#include "kit/VynImage.h"
#include "kit/VynSound.h"
#include "phases/Fase3Layout.h"

namespace fase3 {

void CottonPad::onTouchBegan() {
  if (dirtremoverstate == 0 && hits(dirtremoverbtn, scene_.touchpoint)) pickdirtremover();
}

void CottonPad::onTouchMoved() {
  if (dirtremoverstate == 1) dragdirtremover();
}

// After the finishing move the state is already 2, so lifting that finger throws nothing.
void CottonPad::onTouchEnded() {
  if (dirtremoverstate == 1) throwpad();
}

void CottonPad::arriveInPanel() {
  VynSound::playEffect("Sheet Filling.m4a");
  slideIn(dirtremoverbtn, kDirtRemoverSlot);
}

// Has to run before the first drag: the counters begin at 0, which the drag would take for six
// wiped patches and finish at once.
void CottonPad::resetDirt() {
  for (float& counter : dirtalpha) counter = kDirtStart;
}

// `index` runs from 0 to 5, in step with dirtalpha, and isn't checked.
VynImage* CottonPad::dirtpatch(int index) const {
  VynImage* const patches[] = {scene_.dirt1, scene_.dirt2, scene_.dirt3, scene_.dirt4, scene_.dirt5, scene_.dirt6};
  return patches[index];
}

// A fresh pad: the one thrown a moment ago may still be waiting to sink, and that sink must not
// carry away the pad now in the finger.
void CottonPad::pickdirtremover() {
  faceOnPick(scene_);
  dirtremoverstate = 1;
  scene_.unschedule(sinkTimer_);
  cottonclean->stopAllActions();
  cottondirty->stopAllActions();
  placeAt(dirtremovercaption, kCaption);
  showCaption(dirtremovercaption, kCaptionFadeIn);
  cottonclean->setPosition(scene_.touchpoint);
  cottondirty->setPosition(scene_.touchpoint);
  // A sunk pad was left at kPadSinkingZ, so both sprites are raised again, the dirty one on top to
  // show over the clean.
  scene_.reorderChild(cottonclean, kPadHeldZ);
  scene_.reorderChild(cottondirty, kPadHeldZ + 1);
  cottondirty->applyAlpha(0);
  toolsoundon_ = 0;
  pickUpFrame(scene_);
}

// The pad soils a little for every patch it wipes in a move; a patch keeps the last opacity it
// was given, a small residue above 0.
void CottonPad::dragdirtremover() {
  cottonclean->setPosition(scene_.touchpoint);
  cottondirty->setPosition(scene_.touchpoint);
  const engine::Rect pad = cottonclean->boundingBox();
  bool onDirt = false;
  // A patch already wiped still counts here, so the sound also plays over its residue.
  for (int i = 0; i < 6; ++i) onDirt = onDirt || pad.intersectsRect(dirtpatch(i)->boundingBox());
  if (onDirt) {
    // The flag keeps later moves from starting a second loop over the first.
    if (toolsoundon_ == 0) {
      VynSound::playEffect("Cotton.m4a", true);
      toolsoundon_ = 1;
    }
  } else {
    VynSound::stopAllEffects();
    toolsoundon_ = 0;
  }
  for (int i = 0; i < 6; ++i) {
    if (!pad.intersectsRect(dirtpatch(i)->boundingBox()) || !(dirtalpha[i] > 0)) continue;
    dirtpatch(i)->applyAlpha(dirtalpha[i]);
    dirtalpha[i] -= kWipePerMove;
    // Two patches wiped in one move soil the pad by two steps; past kDirtStart it gets no dirtier.
    if (cottondirt < kDirtStart) {
      cottondirty->applyAlpha(cottondirt);
      cottondirt += kWipePerMove;
    }
  }
  if (std::all_of(std::begin(dirtalpha), std::end(dirtalpha), [](float counter) { return counter <= 0; })) {
    finishdirtremover();
  }
}

void CottonPad::finishdirtremover() {
  dirtremoverstate = 2;
  cottonclean->setVisible(false);
  cottondirty->setVisible(false);
  scene_.completionburst(layout::refPoint(kDirtBurst.x, kDirtBurst.y), kDirtBurstWait);
  hideCaption(dirtremovercaption, kDoneCaptionFade);
  const Vec2 gone = layout::refPoint(kDirtRemoverGone.x, kDirtRemoverGone.y);
  // The pick left the button in its slot, so it has to leave only now.
  dirtremoverbtn->runAction(VynMoveTo::applyMove(kDirtRemoverLeaves, gone.x, gone.y));
  scene_.leavetoolholdmode();
  VynSound::stopAllEffects();
  toolsoundon_ = 0;
  scene_.resumeRandomExpressions();
  scene_.normalExpression();
}

// The scrubbing loop is silenced before the dustbin's sound, which would otherwise be cut off.
void CottonPad::throwpad() {
  dirtremoverstate = 0;
  VynSound::stopAllEffects();
  toolsoundon_ = 0;
  VynSound::playEffect("Dustbin.m4a");
  const Vec2 over = layout::refPoint(kPadThrown.x, kPadThrown.y);
  cottonclean->runAction(VynMoveTo::applyMove(kPadThrowTime, over.x, over.y));
  cottondirty->runAction(VynMoveTo::applyMove(kPadThrowTime, over.x, over.y));
  // Only the pad's dirt is cleared; dirtalpha stays, so the next pad carries on where this one
  // stopped.
  cottondirt = 0;
  hideCaption(dirtremovercaption, kThrowCaptionFade);
  scene_.unschedule(sinkTimer_);
  scene_.scheduleOnce(sinkTimer_, kPadSinkAfter);
  scene_.functionimageeffect(dirtremoverbtn);
  putBackFrame(scene_);
}

void CottonPad::sinkIntoDustbin() {
  const Vec2 to = layout::refPoint(kPadSunk.x, kPadSunk.y);
  for (VynImage* pad : {cottonclean, cottondirty}) {
    // No state is tested here: a new pick must have cancelled the timer, or the held pad would
    // sink.
    scene_.reorderChild(pad, kPadSinkingZ);
    pad->runAction(VynMoveTo::applyMove(kPadSinkTime, to.x, to.y));
  }
}

}  // namespace fase3
