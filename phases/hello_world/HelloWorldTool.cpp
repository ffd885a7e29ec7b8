/*
 * Gives the tools their common steps: hit tests, arrival in the panel, the start of a pick,
 * captions and the swap of button and tool. Most of them work on the pictures passed in and keep
 * no state; the pick and the random faces act on the shared scene.
 */
#include "phases/hello_world/HelloWorldTool.h"

#include "common/Layout.h"
#include "kit/VynActions.h"
#include "kit/VynImage.h"
#include "kit/VynSound.h"

namespace hello_world {

using scene_pictures::moveTo;

bool HelloWorldTool::hit(const VynImage* sprite) const {
  return sprite->boundingBox().containsPoint(scene_.touchpoint);
}

bool HelloWorldTool::reaches(const VynImage* sprite, const TargetSquare& target) {
  return scene_pictures::reaches(sprite, target);
}

void HelloWorldTool::arrive(VynImage* button, Vec2 slot, float duration) {
  VynSound::playEffect("Sheet Filling.m4a");
  button->runAction(VynEaseOut::applyEaseOut(moveTo(slot, duration), kSlideEaseRate));
}

void HelloWorldTool::settle(VynImage* tool, Vec2 spot, VynImage* outline, VynImage* caption) {
  placeAt(outline, kOutlineGone);
  placeAt(tool, spot);
  flashCaption(caption);
}

// The stop must come first, or it could also end the tongue and swelling animations started after
// it.
void HelloWorldTool::pickpreamble(VynImage* pulse) {
  scene_.stopactions();
  scene_.functiontounganimation(true);
  scene_.swellanimation();
  if (pulse) scene_.functionimageeffect(pulse);
  VynSound::playEffect("Object Select.m4a");
}

// Unscheduling first replaces a timer that may still be running, so the wait begins anew.
void HelloWorldTool::restartrandomexpressions() {
  scene_.unscheduleRandomExpressions();
  scene_.scheduleRandomExpressions();
}

Vec2 HelloWorldTool::at(Vec2 ref) { return layout::refPoint(ref.x, ref.y); }

// The fade changes opacity and not visibility, so a hidden caption must be made visible too.
void HelloWorldTool::showCaption(VynImage* caption) {
  caption->setVisible(true);
  caption->runAction(VynFadeIn::applyFadeIn(kCaptionFade));
}

// The caption stays visible at zero opacity, ready for the next fade in.
void HelloWorldTool::hideCaption(VynImage* caption, float duration) {
  caption->runAction(VynFadeOut::applyFadeOut(duration));
}

void HelloWorldTool::flashCaption(VynImage* caption) {
  caption->setVisible(true);
  hideCaption(caption);
}

// Both scales are absolute, so unsquash returns to the reference size whatever scale it starts
// from.
engine::FiniteTimeAction* HelloWorldTool::squash() {
  return VynScaleTo::applyScale(kSettleTime, layout::refScale(kSettleScale));
}

engine::FiniteTimeAction* HelloWorldTool::unsquash() {
  return VynScaleTo::applyScale(kSettleTime, layout::refScale(1));
}

void HelloWorldTool::takeFromPanel(VynImage* button, VynImage* tool, VynImage* caption) {
  placeAt(button, kTaken);
  placeAt(tool, kSlot);
  showCaption(caption);
}

void HelloWorldTool::putBackInPanel(VynImage* button, VynImage* tool, VynImage* caption) {
  placeAt(button, kSlot);
  placeAt(tool, kTaken);
  hideCaption(caption);
}

}  // namespace hello_world
