#include "phases/WaterTools.h"

#include "common/Layout.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "kit/VynActions.h"
#include "kit/VynImage.h"
#include "kit/VynSound.h"
#include "phases/PanelMotion.h"
#include "phases/ScenePictures.h"

using engine::Vec2;
using panel_motion::placeAt;

namespace {

constexpr Vec2 kSlot{384, 60};
constexpr Vec2 kButtonWaiting{1000, 60};
constexpr Vec2 kToolWaiting{1500, 60};
constexpr Vec2 kToolDone{-300, -300};
constexpr float kCaptionFade = 1.0f;
constexpr Vec2 kCaption{150, 300};
constexpr float kSwayTime = 1.0f;
constexpr float kSwayLow = 0.95f;
constexpr int kToolZ = 30;
constexpr int kCaptionZ = 16;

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

WaterTools::WaterTools(Scene& scene, ToolSound& sound, const WaterToolsRule& rule)
    : scene_(scene), sound_(sound), rule_(rule) {}

void WaterTools::createShower() {
  showerbtn = scene_pictures::addAnchored(&scene_, "shower_btn.png", kButtonWaiting, {0.5f, 0.5f}, rule_.buttonZ);
  showertool = scene_pictures::addAnchored(&scene_, "Shower.png", kToolWaiting, {0.2f, 0.85f}, kToolZ);
  showercaption = scene_pictures::addAnchored(&scene_, "Showerhint.png", kCaption, {0.5f, 0.5f}, kCaptionZ);
  showercaption->setVisible(false);
}

void WaterTools::createWaterRemover() {
  waterremoverbtn = scene_pictures::addAnchored(&scene_, "water_remover_btn.png", kButtonWaiting, {0.5f, 0.5f}, rule_.buttonZ);
  waterremovertool = scene_pictures::addAnchored(&scene_, "Water_remover.png", kToolWaiting, {0.3f, 0.8f}, kToolZ);
  waterremovercaption = scene_pictures::addAnchored(&scene_, "Water-Remover.png", kCaption, {0.5f, 0.5f}, kCaptionZ);
  waterremovercaption->setVisible(false);
}

// --- shower ---------------------------------------------------------------------------------

void WaterTools::pickShower(Vec2 finger) {
  showerstate = 1;
  panel_motion::showCaption(showercaption, kCaptionFade);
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
  if (!(finger.y < layout::refY(rule_.moveBelowY) && finger.x > layout::refX(rule_.moveRightOfX))) return move;
  showertool->setPosition(finger);
  scene_.toolparticles->setPosition(finger + offsetPoints(rule_.streamOffset));
  move.soundStarted = sound_.start("Shower.m4a");
  move.inArea = finger.x > layout::refX(rule_.fillRightOfX) && finger.y > layout::refY(rule_.fillAboveY) &&
                finger.x < layout::refX(rule_.fillLeftOfX);
  if (!move.inArea) return move;
  const float full = layout::refScale(1);
  if (rule_.fullEndsShower || waterlevel < full) {
    scene_.mouthwater->applyScale(waterlevel);
    waterlevel += layout::refScale(rule_.fillPerMove);
  }
  move.finished = rule_.fullEndsShower && waterlevel >= full;
  return move;
}

void WaterTools::finishShower() {
  engine::log("Water: %f", waterlevel * layout::refScale(1));
  showerstate = 2;
  if (rule_.fullEndsShower) {
    scene_.toolparticles->removeFromParent();
  } else {
    parkStream();
  }
  placeAt(showertool, kToolDone);
  panel_motion::hideCaption(showercaption, kCaptionFade);
  if (rule_.waterSwaysWhenFull) swayWater();
}

void WaterTools::swayWater() {
  scene_.mouthwater->runAction(VynRepeatForever::applyRepeatForever(
      VynSequence::applySequence(VynScaleTo::applyScale(kSwayTime, layout::refScale(kSwayLow)),
                                 VynScaleTo::applyScale(kSwayTime, layout::refScale(1)), nullptr)));
}

void WaterTools::releaseShower() {
  sound_.on = 0;
  showerstate = 0;
  parkStream();
  placeAt(showerbtn, kSlot);
  placeAt(showertool, kToolWaiting);
  panel_motion::hideCaption(showercaption, kCaptionFade);
  scene_.functionimageeffect(showerbtn);
  sound_.stop();
}

// --- water remover --------------------------------------------------------------------------

void WaterTools::pickWaterRemover() {
  waterremoverstate = 1;
  panel_motion::showCaption(waterremovercaption, kCaptionFade);
  placeAt(waterremovertool, kSlot);
  placeAt(waterremoverbtn, kButtonWaiting);
  scene_.mouthwater->stopAllActions();
}

WaterMove WaterTools::dragWaterRemover(Vec2 finger) {
  WaterMove move;
  if (!(finger.x > layout::refX(rule_.drainMoveRightOfX))) return move;
  waterremovertool->setPosition(finger);
  move.inArea = finger.y > layout::refY(rule_.drainAboveY) && finger.x < layout::refX(rule_.drainLeftOfX) &&
                finger.y < layout::refY(rule_.drainBelowY);
  if (!rule_.drainSoundOnlyInArea || move.inArea) {
    move.soundStarted = sound_.start("Vaccume.m4a");
  } else {
    sound_.stop();
  }
  if (!move.inArea) return move;
  scene_.mouthwater->applyScale(waterlevel);
  waterlevel -= layout::refScale(rule_.drainPerMove);
  move.finished = waterlevel <= 0;
  return move;
}

void WaterTools::finishWaterRemover() {
  engine::log("Water: %f", waterlevel);
  waterremoverstate = 2;
  placeAt(waterremovertool, kToolDone);
  panel_motion::hideCaption(waterremovercaption, kCaptionFade);
}

void WaterTools::releaseWaterRemover() {
  waterremoverstate = 0;
  sound_.on = 0;
  placeAt(waterremoverbtn, kSlot);
  placeAt(waterremovertool, kToolWaiting);
  panel_motion::hideCaption(waterremovercaption, kCaptionFade);
  scene_.functionimageeffect(waterremoverbtn);
  sound_.stop();
}

// --- shared ---------------------------------------------------------------------------------

void WaterTools::parkStream() {
  engine::ParticleSystem* stream = scene_.toolparticles;
  if (!stream) return;
  const ToolParticlesLayout& parked = scene_.faceLayout().toolParticles;
  stream->setPosition(parked.parkedInReferenceUnits ? layout::refPoint(parked.parked.x, parked.parked.y)
                                                    : parked.parked);
}
