#include "phases/Fase4.h"

#include "common/GameGlobals.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "kit/VynImage.h"
#include "kit/VynSound.h"
#include "phases/PanelMotion.h"
#include "phases/PhaseSceneTable.h"
#include "phases/ScenePictures.h"

using engine::Vec2;
using namespace fase4;

Fase4::Fase4()
    : Frame(phase_frames::fase4(), FaceSceneKind::Fase4), water(*this, toolsound, water_tools::fase4()) {}

engine::Scene* Fase4::scene() { return engine::Scene::createWithLayer<Fase4>(); }

Fase4* Fase4::create() { return engine::createAutoreleased<Fase4>(); }

bool Fase4::init() {
  if (!FaceScene::init()) return false;
  setKeypadEnabled(true);
  functionsetrestpos(char_selected);
  normalface = 1;
  setTouchEnabled(true);
  functioncreatebackground();
  functioninterfacebutton();
  functioncreatebody(char_selected);
  functiontounganimation(true);
  functionopenmouth(false);
  functioncreatetools();
  functioncreatebubbles();
  checksound();
  toothBrush.createSponge();
  return true;
}

void Fase4::functioncreatebackground() { scene_pictures::addClinicAndPanel(this); }

// The pictures in the order the scene lays them: the germs and their caption, the tongue
// cleaner's button and tool, the brush's pictures, the tongue cleaner's caption, the water tools
// and the freshener.
void Fase4::functioncreatetools() {
  germPatch.create();
  germPatch.createCaption();
  tongueCleaner.panel.createButtonAndTool(this, kTongueCleanerPictures);
  toothBrush.panel.createButtonAndTool(this, kToothBrushPictures);
  toothBrush.panel.createCaption(this, kToothBrushPictures);
  tongueCleaner.panel.createCaption(this, kTongueCleanerPictures);
  water.createShower();
  water.createWaterRemover();
  freshener.panel.createButtonAndTool(this, kFreshenerPictures);
  freshener.panel.createCaption(this, kFreshenerPictures);
}

void Fase4::functioncreatebubbles() { foamCoat.create(); }

void Fase4::functioncreateshower(float) { bringIn(water.showerbtn, kSlot); }

void Fase4::functioncreatewaterremover(float) { bringIn(water.waterremoverbtn, kSlot); }

void Fase4::bringIn(VynImage* button, Vec2 slot) {
  VynSound::playEffect("Sheet Filling.m4a");
  panel_motion::slideIn(button, slot, kSlideTime, kSlideEaseRate);
}

bool Fase4::hit(VynImage* sprite) const { return sprite->boundingBox().containsPoint(touchpoint); }

void Fase4::tapgerms() {
  if (germPatch.tap(touchpoint)) bringIn(tongueCleaner.panel.button, kTongueCleanerSlot);
}

// --- touches ---------------------------------------------------------------------------------
// The checks of one handler run in a fixed order; a state one of them changes is seen by the
// later ones.

// Another finger that comes down while a tool is held can still tap germs away; it picks nothing.
void Fase4::xtTouchesBegan(const engine::TouchSet& touches, engine::Ref*) {
  const engine::Touch* touch = finger_.began(touches);
  if (!touch) {
    if (touches.empty()) return;
    touchpoint = touches.front()->location();
    tapgerms();
    return;
  }
  touchpoint = touch->location();
  functionsettingtouch(touchpoint);
  functionfacefollow();
  tapgerms();
  if (tongueCleaner.panel.waiting() && germPatch.cleared() && hit(tongueCleaner.panel.button)) {
    tongueCleaner.pick(touchpoint);
  }
  if (toothBrush.panel.waiting() && tongueCleaner.panel.done() && hit(toothBrush.panel.button)) {
    toothBrush.pick(touchpoint);
  }
  if (water.showerstate == 0 && toothBrush.panel.done() && hit(water.showerbtn)) rinse.pickShower(touchpoint);
  if (water.waterremoverstate == 0 && water.showerstate == 2 && hit(water.waterremoverbtn)) rinse.pickWaterRemover();
  if (freshener.panel.waiting() && water.waterremoverstate == 2 && hit(freshener.panel.button)) {
    freshener.pick(touchpoint);
  }
}

void Fase4::xtTouchesMoved(const engine::TouchSet& touches, engine::Ref*) {
  const engine::Touch* touch = finger_.moved(touches);
  if (!touch) return;
  touchpoint = touch->location();
  functionfacefollow();
  if (tongueCleaner.panel.held() && tongueCleaner.drag(touchpoint)) {
    bringIn(toothBrush.panel.button, kTongueCleanerSlot);
  }
  if (toothBrush.panel.held() && toothBrush.drag(touchpoint)) {
    scheduleOnce(engine::timerSelector(&Fase4::functioncreateshower), kNextToolAfter);
  }
  if (water.showerstate == 1 && rinse.dragShower(touchpoint)) {
    scheduleOnce(engine::timerSelector(&Fase4::functioncreatewaterremover), kNextToolAfter);
  }
  if (water.waterremoverstate == 1 && rinse.dragWaterRemover(touchpoint)) {
    bringIn(freshener.panel.button, kFreshenerSlot);
  }
  if (freshener.panel.held()) freshener.drag(touchpoint);
  engine::log("%f", touchpoint.x);
  engine::log("%f", touchpoint.y);
}

void Fase4::xtTouchesEnded(const engine::TouchSet& touches, engine::Ref*) {
  const engine::Touch* touch = finger_.ended(touches);
  if (!touch) return;
  touchpoint = touch->location();
  if (tongueCleaner.panel.held()) tongueCleaner.release();
  if (toothBrush.panel.held()) toothBrush.release();
  if (water.showerstate == 1) rinse.releaseShower();
  if (water.waterremoverstate == 1) rinse.releaseWaterRemover();
  if (freshener.panel.held()) freshener.release();
  functionfacerest();
}

void Fase4::touchesCancelled(const engine::TouchSet& touches) { xtTouchesEnded(touches, nullptr); }
