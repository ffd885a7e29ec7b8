/*
 * Fills the patient's mouth with water under the shower and drains it again with the water
 * remover. Both tools work on one waterlevel, which is also the scale of the water picture, and
 * share one sound flag with the scene. Each goes from state 0 (waiting) to 1 (held) by its pick
 * method and back by its release method, or on to 2 by its finish method. The drag methods only
 * report that the work is finished; the caller must then call the matching finish.
 */
#include "phases/WaterTools.h"

#include "common/Layout.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "kit/VynActions.h"
#include "kit/VynImage.h"
#include "kit/VynSound.h"
#include "phases/ScenePictures.h"

using engine::Vec2;

namespace {

constexpr Vec2 kSlot{384, 60};
// The page is 768 reference units wide (its middle is x 384), so this x and the next lie beyond
// its right edge.
constexpr Vec2 kButtonWaiting{1000, 60};
constexpr Vec2 kToolWaiting{1500, 60};
constexpr Vec2 kToolDone{-300, -300};
constexpr float kCaptionFade = 1.0f;
constexpr Vec2 kCaption{150, 300};
constexpr float kSwayTime = 1.0f;
constexpr float kSwayLow = 0.95f;
constexpr int kToolZ = 30;
constexpr int kCaptionZ = 16;

void placeAt(engine::Node* node, Vec2 ref) { node->setPosition(layout::refPoint(ref.x, ref.y)); }

// A picture of the tool set at scale s with its anchor and z-order.
VynImage* addPicture(engine::Node* scene, const char* picture, Vec2 ref, Vec2 anchor, int z) {
  VynImage* image = scene_pictures::add(scene, picture, ref, z);
  image->applyAnchorPoint(anchor.x, anchor.y);
  return image;
}

// An offset in reference units, in window points.
Vec2 offsetPoints(Vec2 ref) { return Vec2(ref.x * layout::refScaleX(1), ref.y * layout::refScaleY(1)); }

}  // namespace

namespace water_tools {

const WaterToolsRule& fase3() {
  static const WaterToolsRule rule = [] {
    WaterToolsRule r;
    r.scene = "Fase3";
    r.buttonZ = 20;
    r.showerPickedAtFinger = false;
    r.streamOffset = {-95, 65};
    r.fillPerMove = 0.006f;
    // A full mouth ends the shower here; in fase4() dragShower() never reports finished, so the
    // scene has to decide when the shower is done.
    r.fullEndsShower = true;
    r.waterSwaysWhenFull = true;
    r.drainSoundOnlyInArea = false;
    return r;
  }();
  return rule;
}

const WaterToolsRule& fase4() {
  static const WaterToolsRule rule = [] {
    WaterToolsRule r;
    r.scene = "Fase4";
    r.buttonZ = 30;
    r.showerPickedAtFinger = true;
    r.streamOffset = {-90, 60};
    r.fillPerMove = 0.015f;
    r.fullEndsShower = false;
    r.waterSwaysWhenFull = false;
    r.drainSoundOnlyInArea = true;
    return r;
  }();
  return rule;
}

}  // namespace water_tools

WaterTools::WaterTools(Scene& scene, int& toolsoundon, const WaterToolsRule& rule)
    : scene_(scene), toolsoundon_(toolsoundon), rule_(rule) {}

void WaterTools::createShower() {
  showerbtn = addPicture(&scene_, "shower_btn.png", kButtonWaiting, {0.5f, 0.5f}, rule_.buttonZ);
  // A drag sets the tool's position to the finger, so this anchor decides which part of the
  // picture sits under it.
  showertool = addPicture(&scene_, "Shower.png", kToolWaiting, {0.2f, 0.85f}, kToolZ);
  showercaption = addPicture(&scene_, "Showerhint.png", kCaption, {0.5f, 0.5f}, kCaptionZ);
  showercaption->setVisible(false);
}

void WaterTools::createWaterRemover() {
  waterremoverbtn = addPicture(&scene_, "water_remover_btn.png", kButtonWaiting, {0.5f, 0.5f}, rule_.buttonZ);
  waterremovertool = addPicture(&scene_, "Water_remover.png", kToolWaiting, {0.3f, 0.8f}, kToolZ);
  waterremovercaption = addPicture(&scene_, "Water-Remover.png", kCaption, {0.5f, 0.5f}, kCaptionZ);
  waterremovercaption->setVisible(false);
}

// --- shower ---------------------------------------------------------------------------------

void WaterTools::pickShower(Vec2 finger) {
  showerstate = 1;
  showCaption(showercaption);
  if (rule_.showerPickedAtFinger) {
    showertool->setPosition(finger);
  } else {
    placeAt(showertool, kSlot);
  }
  placeAt(showerbtn, kButtonWaiting);
  scene_.mouthwater->setVisible(true);
}

WaterMove WaterTools::dragShower(Vec2 finger) {
  WaterMove move;
  // Outside the allowed region the tool and stream stay where they were and the water doesn't
  // change.
  if (!(finger.y < layout::refY(rule_.moveBelowY) && finger.x > layout::refX(rule_.moveRightOfX))) return move;
  showertool->setPosition(finger);
  // With both axis scales at 1 and the fase3() offset of (-95, 65), a finger at (400, 500) puts
  // the stream at (305, 565).
  scene_.toolparticles->setPosition(finger + offsetPoints(rule_.streamOffset));
  move.soundStarted = startSound("Shower.m4a");
  move.inArea = finger.x > layout::refX(rule_.fillRightOfX) && finger.y > layout::refY(rule_.fillAboveY) &&
                finger.x < layout::refX(rule_.fillLeftOfX);
  if (!move.inArea) return move;
  const float full = layout::refScale(1);
  // Without fullEndsShower the level stops rising at the first value at or above full, while the
  // tool and sound go on. With a page scale of 1, filling from 0 takes about 167 moves at 0.006
  // per move, or 67 at 0.015.
  if (rule_.fullEndsShower || waterlevel < full) {
    scene_.mouthwater->applyScale(waterlevel);
    waterlevel += layout::refScale(rule_.fillPerMove);
  }
  move.finished = rule_.fullEndsShower && waterlevel >= full;
  return move;
}

// Leaves the sound loop and its flag alone, so stopping them is up to the caller.
void WaterTools::finishShower() {
  engine::log("Water: %f", waterlevel * layout::refScale(1));
  showerstate = 2;
  if (rule_.fullEndsShower) {
    scene_.toolparticles->removeFromParent();
  } else {
    parkStream();
  }
  placeAt(showertool, kToolDone);
  hideCaption(showercaption);
  if (rule_.waterSwaysWhenFull) swayWater();
}

// One sway lasts 2 seconds and ends at full scale, where the next begins, so the loop repeats
// without a jump.
void WaterTools::swayWater() {
  scene_.mouthwater->runAction(VynRepeatForever::applyRepeatForever(
      VynSequence::applySequence(VynScaleTo::applyScale(kSwayTime, layout::refScale(kSwayLow)),
                                 VynScaleTo::applyScale(kSwayTime, layout::refScale(1)), nullptr)));
}

// Keeps waterlevel, so the next pick goes on filling from where this one stopped.
void WaterTools::releaseShower() {
  toolsoundon_ = 0;
  showerstate = 0;
  parkStream();
  placeAt(showerbtn, kSlot);
  placeAt(showertool, kToolWaiting);
  hideCaption(showercaption);
  scene_.functionimageeffect(showerbtn);
  stopSound();
}

// --- water remover --------------------------------------------------------------------------

void WaterTools::pickWaterRemover() {
  waterremoverstate = 1;
  showCaption(waterremovercaption);
  placeAt(waterremovertool, kSlot);
  placeAt(waterremoverbtn, kButtonWaiting);
  // Ends the sway; left running, it would overwrite the scale that each drag sets from waterlevel.
  scene_.mouthwater->stopAllActions();
}

WaterMove WaterTools::dragWaterRemover(Vec2 finger) {
  WaterMove move;
  if (!(finger.x > layout::refX(rule_.drainMoveRightOfX))) return move;
  waterremovertool->setPosition(finger);
  move.inArea = finger.y > layout::refY(rule_.drainAboveY) && finger.x < layout::refX(rule_.drainLeftOfX) &&
                finger.y < layout::refY(rule_.drainBelowY);
  // When the rule limits the sound to the area, leaving it ends the loop and coming back starts it
  // afresh.
  if (!rule_.drainSoundOnlyInArea || move.inArea) {
    move.soundStarted = startSound("Vaccume.m4a");
  } else {
    stopSound();
  }
  if (!move.inArea) return move;
  // The level is shown before the drain step, so the picture is one step behind. The last step may
  // take the level slightly below 0, so the test can't ask for exactly 0.
  scene_.mouthwater->applyScale(waterlevel);
  waterlevel -= layout::refScale(rule_.drainPerMove);
  move.finished = waterlevel <= 0;
  return move;
}

void WaterTools::finishWaterRemover() {
  engine::log("Water: %f", waterlevel);
  waterremoverstate = 2;
  placeAt(waterremovertool, kToolDone);
  hideCaption(waterremovercaption);
}

void WaterTools::releaseWaterRemover() {
  waterremoverstate = 0;
  toolsoundon_ = 0;
  placeAt(waterremoverbtn, kSlot);
  placeAt(waterremovertool, kToolWaiting);
  hideCaption(waterremovercaption);
  scene_.functionimageeffect(waterremoverbtn);
  stopSound();
}

// --- shared ---------------------------------------------------------------------------------

void WaterTools::parkStream() {
  engine::ParticleSystem* stream = scene_.toolparticles;
  if (!stream) return;
  const ToolParticlesLayout& parked = scene_.faceLayout().toolParticles;
  // The parked position comes either in reference units, which need converting, or already in
  // window points.
  stream->setPosition(parked.parkedInReferenceUnits ? layout::refPoint(parked.parked.x, parked.parked.y)
                                                    : parked.parked);
}

bool WaterTools::startSound(const char* file) {
  // The scene shares this flag, so a loop started elsewhere also blocks a new one; false tells the
  // drag that nothing started.
  if (toolsoundon_ != 0) return false;
  VynSound::playEffect(file, true);
  toolsoundon_ = 1;
  return true;
}

void WaterTools::stopSound() {
  VynSound::stopAllEffects();
  toolsoundon_ = 0;
}

// A caption that fades in while an earlier fade still runs would end up at the older fade's
// opacity, so each fade replaces the one before.
void WaterTools::showCaption(VynImage* caption) {
  caption->stopAllActions();
  caption->setVisible(true);
  caption->runAction(VynFadeIn::applyFadeIn(kCaptionFade));
}

void WaterTools::hideCaption(VynImage* caption) {
  caption->stopAllActions();
  caption->runAction(VynFadeOut::applyFadeOut(kCaptionFade));
}
