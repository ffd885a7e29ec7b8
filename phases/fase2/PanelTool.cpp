#include "phases/fase2/PanelTool.h"

#include "common/Layout.h"
#include "kit/VynActions.h"
#include "kit/VynImage.h"
#include "kit/VynSound.h"
#include "phases/ScenePictures.h"

namespace fase2 {

using scene_pictures::placeAt;

namespace {

// `action` after `wait` seconds; without a wait, the action itself at once.
engine::Action* afterWait(float wait, engine::FiniteTimeAction* action) {
  if (!(wait > 0)) return action;
  return VynSequence::applySequence(VynDelayTime::applyDelayTime(wait), action, nullptr);
}

}  // namespace

// A button waiting off the page is not in the panel yet, even for a touch that lands out there.
bool PanelTool::inPanel() const {
  const engine::Rect window(0, 0, scene_.contentSize().width, scene_.contentSize().height);
  return window.intersectsRect(button->boundingBox());
}

bool PanelTool::hit(Vec2 point) const { return button->boundingBox().containsPoint(point); }

void PanelTool::pick(Vec2 at) {
  state = 1;
  if (places_.pulseOnPick) scene_.functionimageeffect(tool);
  caption->setVisible(true);
  caption->runAction(VynFadeIn::applyFadeIn(kCaptionFade));
  tool->setPosition(at);
  // A button picked while it still slides in stops there, or it would slide back into the panel.
  button->stopAllActions();
  placeAt(button, places_.takenAway);
  outline->setVisible(true);
  scene_.entertoolholdmode();
  VynSound::playEffect("Object Select.m4a");
}

bool PanelTool::dragTo(Vec2 at) {
  tool->setPosition(at);
  return scene_pictures::reaches(tool, places_.target);
}

void PanelTool::giveBack() {
  state = 0;
  placeAt(button, places_.slot);
  placeAt(tool, kToolAway);
  caption->runAction(VynFadeOut::applyFadeOut(kCaptionFade));
  outline->setVisible(false);
  scene_.leavetoolholdmode();
  if (places_.pulseOnGiveBack) scene_.functionimageeffect(button);
}

void PanelTool::settle(Vec2 spot) {
  outline->setVisible(false);
  placeAt(tool, spot);
}

void PanelTool::arriveAfter(float wait) {
  button->runAction(afterWait(wait, VynEaseIn::applyEaseIn(scene_pictures::moveTo(places_.slot, kArriveTime), kArriveEaseRate)));
}

void PanelTool::fadeCaptionAfter(float wait) { caption->runAction(afterWait(wait, VynFadeOut::applyFadeOut(kCaptionFade))); }

}  // namespace fase2
