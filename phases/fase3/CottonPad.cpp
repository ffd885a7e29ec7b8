#include "phases/fase3/CottonPad.h"

#include <algorithm>
#include <iterator>

#include "common/Layout.h"
#include "kit/VynActions.h"
#include "kit/VynImage.h"
#include "kit/VynSound.h"
#include "phases/PanelMotion.h"
#include "phases/ScenePictures.h"
#include "phases/fase3/ToolHold.h"

namespace fase3 {

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kHanging{0.5f, 1};

}  // namespace

void CottonPad::create() {
  button = scene_pictures::addAnchored(&scene_, "Dirt_Remover_btn.png", kDirtRemoverWaiting, kHanging, kButtonZ);
  cottonclean = scene_pictures::addAnchored(&scene_, "clean.png", kPadWaiting, kCentre, kPadZ);
  cottondirty = scene_pictures::addAnchored(&scene_, "with_dirt.png", kPadWaiting, kCentre, kPadZ + 1);
  cottondirty->applyAlpha(0);
  // Hidden until the pad is picked: beside the page it would still peek in at the right edge.
  caption = scene_pictures::addAnchored(&scene_, "Dirt-Removing.png", kPadCaptionWaiting, kCentre, kCaptionZ);
  caption->setVisible(false);
}

VynImage* CottonPad::patch(int index) const {
  VynImage* const patches[] = {scene_.dirt1, scene_.dirt2, scene_.dirt3, scene_.dirt4, scene_.dirt5, scene_.dirt6};
  return patches[index];
}

bool CottonPad::clean() const {
  return std::all_of(std::begin(dirtalpha), std::end(dirtalpha), [](float counter) { return counter <= 0; });
}

// A fresh pad: the one thrown a moment ago may still be waiting to sink, and that sink must not
// carry away the pad now in the finger.
void CottonPad::pick(Vec2 finger) {
  faceOnPick(scene_);
  state = 1;
  scene_.unschedule(sinkTimer_);
  cottonclean->stopAllActions();
  cottondirty->stopAllActions();
  panel_motion::placeAt(caption, kCaption);
  panel_motion::showCaption(caption, kCaptionFadeIn);
  cottonclean->setPosition(finger);
  cottondirty->setPosition(finger);
  scene_.reorderChild(cottonclean, kPadHeldZ);
  scene_.reorderChild(cottondirty, kPadHeldZ + 1);
  cottondirty->applyAlpha(0);
  sound_.on = 0;
  pickUp(scene_);
}

// The pad soils a little for every patch it wipes in a move; a patch keeps the last opacity it
// was given, a small residue above 0.
void CottonPad::drag(Vec2 finger) {
  cottonclean->setPosition(finger);
  cottondirty->setPosition(finger);
  const engine::Rect pad = cottonclean->boundingBox();
  bool onDirt = false;
  for (int i = 0; i < 6; ++i) onDirt = onDirt || pad.intersectsRect(patch(i)->boundingBox());
  if (onDirt) {
    sound_.start("Cotton.m4a");
  } else {
    sound_.stop();
  }
  for (int i = 0; i < 6; ++i) {
    if (!pad.intersectsRect(patch(i)->boundingBox()) || !(dirtalpha[i] > 0)) continue;
    patch(i)->applyAlpha(dirtalpha[i]);
    dirtalpha[i] -= kWipePerMove;
    if (cottondirt < kDirtStart) {
      cottondirty->applyAlpha(cottondirt);
      cottondirt += kWipePerMove;
    }
  }
  if (clean()) finish();
}

void CottonPad::finish() {
  state = 2;
  cottonclean->setVisible(false);
  cottondirty->setVisible(false);
  scene_.completionburst(layout::refPoint(kDirtBurst.x, kDirtBurst.y), kDirtBurstWait);
  panel_motion::hideCaption(caption, kDoneCaptionFade);
  const Vec2 gone = layout::refPoint(kDirtRemoverGone.x, kDirtRemoverGone.y);
  button->runAction(VynMoveTo::applyMove(kDirtRemoverLeaves, gone.x, gone.y));
  scene_.leavetoolholdmode();
  sound_.stop();
  scene_.resumeRandomExpressions();
  scene_.normalExpression();
}

// The scrubbing loop is silenced before the dustbin's sound, which would otherwise be cut off.
void CottonPad::throwAway() {
  state = 0;
  sound_.stop();
  VynSound::playEffect("Dustbin.m4a");
  const Vec2 over = layout::refPoint(kPadThrown.x, kPadThrown.y);
  cottonclean->runAction(VynMoveTo::applyMove(kPadThrowTime, over.x, over.y));
  cottondirty->runAction(VynMoveTo::applyMove(kPadThrowTime, over.x, over.y));
  cottondirt = 0;
  panel_motion::hideCaption(caption, kThrowCaptionFade);
  scene_.unschedule(sinkTimer_);
  scene_.scheduleOnce(sinkTimer_, kPadSinkAfter);
  scene_.functionimageeffect(button);
  putBack(scene_);
}

void CottonPad::sink() {
  const Vec2 to = layout::refPoint(kPadSunk.x, kPadSunk.y);
  for (VynImage* pad : {cottonclean, cottondirty}) {
    scene_.reorderChild(pad, kPadSinkingZ);
    pad->runAction(VynMoveTo::applyMove(kPadSinkTime, to.x, to.y));
  }
}

}  // namespace fase3
