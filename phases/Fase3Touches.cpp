// Fase3's touch routing and its water steps. The tests of one handler run in a fixed order; a
// state that one of them changes is seen by the later ones. Each step can be picked only once
// the step before it is done.
#include "engine/input/Touch.h"
#include "kit/VynImage.h"
#include "kit/VynSound.h"
#include "phases/Fase3.h"
#include "phases/fase3/Fase3Steps.h"

using engine::Vec2;
using namespace fase3;

bool Fase3::hit(VynImage* sprite) const { return hits(sprite, touchpoint); }

void Fase3::xtTouchesBegan(const engine::TouchSet& touches, engine::Ref*) {
  const engine::Touch* touch = finger_.began(touches);
  if (!touch) return;
  touchpoint = touch->location();
  functionfacefollow();
  if (water.showerstate == 0 && hit(water.showerbtn)) pickshower();
  if (water.waterremoverstate == 0 && water.showerstate == 2 && hit(water.waterremoverbtn)) pickwaterremover();
  if (water.waterremoverstate == 2) syringe.onTouchBegan();
  functionsettingtouch(touchpoint);
  if (syringe.swellingsdrained()) cottonPad.onTouchBegan();
}

void Fase3::xtTouchesMoved(const engine::TouchSet& touches, engine::Ref*) {
  const engine::Touch* touch = finger_.moved(touches);
  if (!touch) return;
  touchpoint = touch->location();
  functionfacefollow();
  if (water.showerstate == 1) dragshower();
  if (water.waterremoverstate == 1) dragwaterremover();
  syringe.onTouchMoved(*touch);
  cottonPad.onTouchMoved();
}

void Fase3::xtTouchesEnded(const engine::TouchSet& touches, engine::Ref*) {
  const engine::Touch* touch = finger_.ended(touches);
  if (!touch) return;
  touchpoint = touch->location();
  if (water.showerstate == 1) releaseshower();
  if (water.waterremoverstate == 1) releasewaterremover();
  syringe.onTouchEnded();
  cottonPad.onTouchEnded();
  functionfacerest();
}

void Fase3::touchesCancelled(const engine::TouchSet& touches) { xtTouchesEnded(touches, nullptr); }

// --- shower ----------------------------------------------------------------------------------

void Fase3::pickshower() {
  stopactions();
  blinkingEyeExpression();
  scheduleExpression(FaceExpression::Normal, kShowerPickFace);
  functiontounganimation(true);
  swellanimation();
  water.pickShower(touchpoint);
  pickUpFrame(*this);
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
  slideIn(water.waterremoverbtn, kSlot);
  completionburst(touchpoint, kBurstWait);
  putBackFrame(*this);
}

void Fase3::releaseshower() {
  water.releaseShower();
  putBackFrame(*this);
}

// --- water remover ---------------------------------------------------------------------------

void Fase3::pickwaterremover() {
  faceOnPick(*this);
  water.pickWaterRemover();
  weiredExpression();
  scheduleExpression(FaceExpression::Normal, kRemoverPickFace);
  pickUpFrame(*this);
}

void Fase3::dragwaterremover() {
  if (water.dragWaterRemover(touchpoint).finished) finishwaterremover();
}

void Fase3::finishwaterremover() {
  water.finishWaterRemover();
  completionburst(touchpoint, kBurstWait);
  syringe.arriveInPanel();
  VynSound::stopAllEffects();
  toolsoundon = 0;
  putBackFrame(*this);
}

void Fase3::releasewaterremover() {
  water.releaseWaterRemover();
  putBackFrame(*this);
}
