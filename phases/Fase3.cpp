#include "phases/Fase3.h"

#include "common/GameGlobals.h"
#include "common/Layout.h"
#include "engine/input/Touch.h"
#include "kit/VynImage.h"
#include "kit/VynSound.h"
#include "phases/PanelMotion.h"
#include "phases/PhaseSceneTable.h"
#include "phases/ScenePictures.h"

using engine::Vec2;
using namespace fase3;

Fase3::Fase3() : Frame(phase_frames::fase3(), FaceSceneKind::Fase3), water(*this, toolsound, water_tools::fase3()) {}

engine::Scene* Fase3::scene() { return engine::Scene::createWithLayer<Fase3>(); }

Fase3* Fase3::create() { return engine::createAutoreleased<Fase3>(); }

bool Fase3::init() {
  if (!FaceScene::init()) return false;
  setKeypadEnabled(true);
  functionsetrestpos(char_selected);
  normalface = 1;
  setTouchEnabled(true);
  functioncreatebackground();
  functioncreatebody(char_selected);
  functionhidedirt(true);
  functionopenmouth(false);
  functiontounganimation(true);
  functionhidedirt(false);
  functioninterfacebutton();
  function_create_tools();
  checksound();
  startRandomExpressions();
  return true;
}

void Fase3::functioncreatebackground() { scene_pictures::addClinicAndPanel(this); }

void Fase3::function_create_tools() {
  water.createShower();
  water.createWaterRemover();
  syringe.create();
  pad.create();
  VynSound::playEffect("Sheet Filling.m4a");
  slidein(water.showerbtn, kSlot);
}

void Fase3::functionmovetodustbin(float) { pad.sink(); }

void Fase3::slidein(VynImage* button, Vec2 slot) { panel_motion::slideIn(button, slot, kSlideTime, kSlideEaseRate); }

bool Fase3::hit(VynImage* sprite) const { return sprite->boundingBox().containsPoint(touchpoint); }

// --- touches ---------------------------------------------------------------------------------
// The checks of one handler run in a fixed order; a state that one of them changes is seen by
// the later ones. Each step can be picked only once the step before it is done.

void Fase3::xtTouchesBegan(const engine::TouchSet& touches, engine::Ref*) {
  const engine::Touch* touch = finger_.began(touches);
  if (!touch) return;
  touchpoint = touch->location();
  functionfacefollow();
  if (water.showerstate == 0 && hit(water.showerbtn)) rinse.pickShower(touchpoint);
  if (water.waterremoverstate == 0 && water.showerstate == 2 && hit(water.waterremoverbtn)) rinse.pickWaterRemover();
  if (syringe.state == 0 && water.waterremoverstate == 2 && !syringe.drained() && hit(swellremoverbtn)) {
    syringe.pick();
  }
  functionsettingtouch(touchpoint);
  if (pad.state == 0 && syringe.drained() && hit(dirtremoverbtn)) pad.pick(touchpoint);
}

void Fase3::xtTouchesMoved(const engine::TouchSet& touches, engine::Ref*) {
  const engine::Touch* touch = finger_.moved(touches);
  if (!touch) return;
  touchpoint = touch->location();
  functionfacefollow();
  if (water.showerstate == 1 && rinse.dragShower(touchpoint)) {
    VynSound::playEffect("Sheet Filling.m4a");
    slidein(water.waterremoverbtn, kSlot);
  }
  if (water.waterremoverstate == 1 && rinse.dragWaterRemover(touchpoint)) slidein(swellremoverbtn, kSlot);
  if (syringe.state == 1 && !syringe.drained()) syringe.drag(touchpoint);
  for (fase3::Syringe::Side side : {fase3::Syringe::Side::Left, fase3::Syringe::Side::Right}) {
    if (syringe.state == 2 && syringe.inserted(side) && hit(syringe.plunger) && syringe.pull(side, *touch, touchpoint)) {
      VynSound::playEffect("Sheet Filling.m4a");
      slidein(dirtremoverbtn, kDirtRemoverSlot);
    }
  }
  if (pad.state == 1) pad.drag(touchpoint);
}

void Fase3::xtTouchesEnded(const engine::TouchSet& touches, engine::Ref*) {
  const engine::Touch* touch = finger_.ended(touches);
  if (!touch) return;
  touchpoint = touch->location();
  if (water.showerstate == 1) rinse.releaseShower();
  if (water.waterremoverstate == 1) rinse.releaseWaterRemover();
  if (syringe.state == 1) syringe.release();
  if (pad.state == 1) pad.throwAway();
  functionfacerest();
}

void Fase3::touchesCancelled(const engine::TouchSet& touches) { xtTouchesEnded(touches, nullptr); }
