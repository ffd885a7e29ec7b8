// Fase2's touch logic: which tool a touch picks, where a held tool goes while the finger moves
// and when it reaches its target, and what a release gives back. The tests of one handler are
// independent and run in the tools' order; a state one of them changes is seen by the later ones.
#include "common/Layout.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "kit/VynActions.h"
#include "kit/VynButton.h"
#include "kit/VynImage.h"
#include "kit/VynSound.h"
#include "phases/Fase2.h"
#include "phases/ScenePictures.h"

using engine::Vec2;
using layout::refPoint;
using scene_pictures::placeAt;
using namespace fase2;

namespace {

constexpr Fase2::Tool kTools[] = {Fase2::Tool::BloodRemover, Fase2::Tool::CreamFiller, Fase2::Tool::CreamRemover,
                                  Fase2::Tool::Dropper, Fase2::Tool::Melter};

}  // namespace

const Fase2::ToolParts& Fase2::parts(Tool tool) {
  static const ToolParts kParts[] = {
      {&Fase2::bloodremoverstate, &Fase2::bloodremoverbtn, &Fase2::bloodremovertool, &Fase2::bloodremoveroutline,
       &Fase2::bloodremovercaption, kSlot, kTakenAway, kBloodRemoverTarget, true, true, &Fase2::applyBloodRemover},
      {&Fase2::creamfillerstate, &Fase2::creamfillerbtn, &Fase2::creamfillertool, &Fase2::creamfilleroutline,
       &Fase2::creamfillercaption, kSlot, kFillerTakenAway, kCreamFillerTarget, true, true, &Fase2::applyCreamFiller},
      {&Fase2::creamremoverstate, &Fase2::creamremoverbtn, &Fase2::creamremovertool, &Fase2::creamremoveroutline,
       &Fase2::creamremovercaption, kCreamRemoverSlot, kRemoverTakenAway, kCreamRemoverTarget, false, false,
       &Fase2::applyCreamRemover},
      {&Fase2::dropperstate, &Fase2::dropperbtn, &Fase2::droppertool, &Fase2::dropperoutline, &Fase2::droppercaption,
       kSlot, kTakenAway, kDropperTarget, false, true, &Fase2::applyDropper},
      {&Fase2::melterstate, &Fase2::melterbtn, &Fase2::meltertool, &Fase2::melteroutline, &Fase2::meltercaption, kSlot,
       kTakenAway, kMelterTarget, true, true, &Fase2::applyMelter},
  };
  return kParts[static_cast<int>(tool)];
}

// --- handlers -------------------------------------------------------------------------------

void Fase2::touchesBegan(const engine::TouchSet& touches) {
  // While a tool is held, a second finger neither picks nor disturbs it.
  if (touches.empty() || !touches.front() || anyToolHeld()) return;
  const engine::Touch* touch = touches.front();
  storeTouchPoint(touch);
  for (Tool tool : kTools) {
    if (this->*parts(tool).state == 0 && inPanel(tool) && hit(this->*parts(tool).button)) pick(tool);
  }
  if (anyToolHeld()) holdingfinger_ = touch->id();
  functionsettingtouch(touchpoint);
}

void Fase2::touchesMoved(const engine::TouchSet& touches) {
  if (touches.empty()) return;
  const engine::Touch* touch = anyToolHeld() ? holdingTouch(touches) : touches.front();
  if (!touch) return;
  storeTouchPoint(touch);
  for (Tool tool : kTools) {
    if (this->*parts(tool).state == 1) drag(tool);
  }
  engine::log("%f", touchpoint.x);
  engine::log("%f", touchpoint.y);
}

void Fase2::touchesEnded(const engine::TouchSet& touches) {
  if (!anyToolHeld()) return;
  const engine::Touch* touch = holdingTouch(touches);
  if (!touch) return;
  storeTouchPoint(touch);
  for (Tool tool : kTools) {
    if (this->*parts(tool).state == 1) giveBack(tool);
  }
  holdingfinger_ = -1;
}

// A cancelled touch (the system took it) gives the tool back as a lifted finger does.
void Fase2::touchesCancelled(const engine::TouchSet& touches) { touchesEnded(touches); }

engine::Touch* Fase2::holdingTouch(const engine::TouchSet& touches) const {
  for (engine::Touch* touch : touches) {
    if (touch && touch->id() == holdingfinger_) return touch;
  }
  return nullptr;
}

bool Fase2::hit(const VynImage* sprite) const { return sprite->boundingBox().containsPoint(touchpoint); }

// A button waiting off the page is not in the panel yet, even for a touch that lands out there.
bool Fase2::inPanel(Tool tool) const {
  const engine::Rect window(0, 0, contentSize().width, contentSize().height);
  return window.intersectsRect((this->*parts(tool).button)->boundingBox());
}

bool Fase2::anyToolHeld() const {
  for (Tool tool : kTools) {
    if (this->*parts(tool).state == 1) return true;
  }
  return false;
}

void Fase2::storeTouchPoint(const engine::Touch* touch) {
  touchpoint = engine::Director::shared().convertToGL(touch->locationInView());
}

// --- pick, drag, give-back ------------------------------------------------------------------

void Fase2::pick(Tool tool) {
  const ToolParts& row = parts(tool);
  VynImage* held = this->*row.tool;
  VynImage* caption = this->*row.caption;
  this->*row.state = 1;
  if (row.pulseOnPick) function_image_effect(held);
  caption->setVisible(true);
  caption->runAction(VynFadeIn::applyFadeIn(kCaptionFade));
  held->setPosition(pickPosition(tool));
  if (tool == Tool::Dropper) hangPieceAtDropper();
  // A button picked while it still slides in stops there, or it would slide back into the panel.
  (this->*row.button)->stopAllActions();
  placeAt(this->*row.button, row.takenAway);
  (this->*row.outline)->setVisible(true);
  entertoolholdmode();
  VynSound::playEffect("Object Select.m4a");
}

Vec2 Fase2::pickPosition(Tool tool) const {
  if (tool == Tool::CreamRemover) return Vec2(layout::refX(kCreamRemoverPickX), touchpoint.y);
  return touchpoint;
}

// The cream remover's line is a page position like the others: x 428 of 768, just right of the
// tooth's middle (in window points, where the window is 320 wide, it could never be passed).
void Fase2::drag(Tool tool) {
  const ToolParts& row = parts(tool);
  if (tool == Tool::CreamRemover && !(touchpoint.x > layout::refX(kCreamRemoverMinX))) return;
  VynImage* held = this->*row.tool;
  held->setPosition(touchpoint);
  if (tool == Tool::Dropper) hangPieceAtDropper();
  if (reaches(held, row.target)) (this->*row.apply)();
}

void Fase2::hangPieceAtDropper() {
  droppedpiece->setPosition(touchpoint - refPoint(kPieceBehindDropper.x, kPieceBehindDropper.y));
}

bool Fase2::reaches(VynImage* sprite, const TargetSquare& target) const {
  const engine::Rect square(layout::refX(target.corner.x), layout::refY(target.corner.y), target.side, target.side);
  return sprite->boundingBox().intersectsRect(square);
}

void Fase2::giveBack(Tool tool) {
  const ToolParts& row = parts(tool);
  VynImage* button = this->*row.button;
  this->*row.state = 0;
  placeAt(button, row.slot);
  placeAt(this->*row.tool, kToolAway);
  (this->*row.caption)->runAction(VynFadeOut::applyFadeOut(kCaptionFade));
  (this->*row.outline)->setVisible(false);
  leavetoolholdmode();
  if (row.pulseOnGiveBack) function_image_effect(button);
  if (tool == Tool::CreamFiller) placeAt(nextmenu, kNextAfterFillerGivenBack);
  if (tool == Tool::Dropper) placeAt(droppedpiece, kDroppedGivenBack);
}
