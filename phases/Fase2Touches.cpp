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

fase2::PanelTool& Fase2::panelTool(Tool tool) {
  return const_cast<fase2::PanelTool&>(static_cast<const Fase2*>(this)->panelTool(tool));
}

const fase2::PanelTool& Fase2::panelTool(Tool tool) const {
  switch (tool) {
    case Tool::BloodRemover: return bloodremover;
    case Tool::CreamFiller: return creamfiller;
    case Tool::CreamRemover: return creamremover;
    case Tool::Dropper: return dropper;
    case Tool::Melter: return melter;
  }
  return bloodremover;
}

// --- handlers -------------------------------------------------------------------------------

void Fase2::touchesBegan(const engine::TouchSet& touches) {
  // While a tool is held, a second finger neither picks nor disturbs it.
  if (touches.empty() || !touches.front() || anyToolHeld()) return;
  const engine::Touch* touch = touches.front();
  storeTouchPoint(touch);
  for (Tool tool : kTools) {
    const fase2::PanelTool& panel = panelTool(tool);
    if (panel.state == 0 && panel.inPanel() && panel.hit(touchpoint)) pick(tool);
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
    if (panelTool(tool).held()) drag(tool);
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
    if (panelTool(tool).held()) giveBack(tool);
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

bool Fase2::anyToolHeld() const {
  for (Tool tool : kTools) {
    if (panelTool(tool).held()) return true;
  }
  return false;
}

void Fase2::storeTouchPoint(const engine::Touch* touch) {
  touchpoint = engine::Director::shared().convertToGL(touch->locationInView());
}

// --- pick, drag, give-back ------------------------------------------------------------------

void Fase2::pick(Tool tool) {
  panelTool(tool).pick(pickPosition(tool));
  if (tool == Tool::Dropper) hangPieceAtDropper();
}

Vec2 Fase2::pickPosition(Tool tool) const {
  if (tool == Tool::CreamRemover) return Vec2(layout::refX(kCreamRemoverPickX), touchpoint.y);
  return touchpoint;
}

// The cream remover's line is a page position like the others: x 428 of 768, just right of the
// tooth's middle (in window points, where the window is 320 wide, it could never be passed).
void Fase2::drag(Tool tool) {
  if (tool == Tool::CreamRemover && !(touchpoint.x > layout::refX(kCreamRemoverMinX))) return;
  const bool reached = panelTool(tool).dragTo(touchpoint);
  if (tool == Tool::Dropper) hangPieceAtDropper();
  if (reached) apply(tool);
}

void Fase2::hangPieceAtDropper() {
  droppedpiece->setPosition(touchpoint - refPoint(kPieceBehindDropper.x, kPieceBehindDropper.y));
}

void Fase2::apply(Tool tool) {
  switch (tool) {
    case Tool::BloodRemover: return applyBloodRemover();
    case Tool::CreamFiller: return applyCreamFiller();
    case Tool::CreamRemover: return applyCreamRemover();
    case Tool::Dropper: return applyDropper();
    case Tool::Melter: return applyMelter();
  }
}

void Fase2::giveBack(Tool tool) {
  panelTool(tool).giveBack();
  if (tool == Tool::CreamFiller) placeAt(nextmenu, kNextAfterFillerGivenBack);
  if (tool == Tool::Dropper) placeAt(droppedpiece, kDroppedGivenBack);
}
