#include "phases/Fase4.h"

#include "common/GameGlobals.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "kit/VynImage.h"
#include "kit/VynSound.h"
#include "phases/PhaseSceneTable.h"
#include "phases/ScenePictures.h"
#include "phases/fase4/Fase4Steps.h"

using engine::Vec2;
using namespace fase4;

namespace {

enum class StartAs { Shown, Hidden };

// One of the tool pictures as the scene makes it, with the tool's slot that holds it (the
// shower's and the water remover's come from WaterTools), at scale s and centred.
struct ToolPicture {
  VynImage*& slot;
  const char* picture;
  Vec2 position;
  int z;
  StartAs start;
};

}  // namespace

Fase4::Fase4() : Frame(phase_frames::fase4(), FaceSceneKind::Fase4) {
  germs.whenDone([this] {
    VynSound::playEffect("Sheet Filling.m4a");
    slideIn(tongueCleaner.tonguecleanerbtn, kTongueCleanerSlot);
  });
  tongueCleaner.whenDone([this] { toothBrush.arriveInPanel(); });
  toothBrush.whenDone([this] { scheduleOnce(engine::timerSelector(&Fase4::functioncreateshower), kNextToolAfter); });
  rinse.whenWashed([this] { scheduleOnce(engine::timerSelector(&Fase4::functioncreatewaterremover), kNextToolAfter); });
  rinse.whenDrained([this] { freshener.arriveInPanel(); });
}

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
  foam.functioncreatebubbles();
  checksound();
  toothBrush.createSponge();
  return true;
}

void Fase4::functioncreatebackground() { scene_pictures::addClinicAndPanel(this); }

void Fase4::functioncreatetools() {
  germs.createGerms();
  // In the order the scene makes them after the germs; the shower and the water remover come
  // between the tooth brush's pictures and the freshener's.
  const ToolPicture cleaningTools[] = {
      {germs.germscaption, "Germs-Remove.png", kCaption, 16, StartAs::Shown},
      {tongueCleaner.tonguecleanerbtn, "Tongue_Cleaner_btn.png", kButtonWaiting, 30, StartAs::Shown},
      {tongueCleaner.tonguecleanertool, "Tongue_Cleaner.png", kToolWaiting, 30, StartAs::Shown},
      {toothBrush.toothbrushbtn, "Toth_Brush_btn.png", kButtonWaiting, 30, StartAs::Shown},
      {toothBrush.toothbrushtool, "Tooth_Brush.png", kToolWaiting, 30, StartAs::Shown},
      {toothBrush.toothbrushcaption, "Tooth-Brush.png", kCaption, 16, StartAs::Hidden},
      {tongueCleaner.tonguecleanercaption, "Tongue-Cleaner.png", kTongueCaption, 16, StartAs::Hidden},
  };
  const ToolPicture freshenerPictures[] = {
      {freshener.freshenerbtn, "Mouth_Freshner_btn.png", kFreshenerWaiting, 30, StartAs::Shown},
      {freshener.freshenertool, "Mouth_Freashner.png", kFreshenerToolWaiting, 30, StartAs::Shown},
      {freshener.freshenercaption, "Mouth-Freshner.png", kCaption, 16, StartAs::Hidden},
  };
  auto make = [this](const ToolPicture& row) {
    VynImage* image = scene_pictures::add(this, row.picture, row.position, row.z);
    if (row.start == StartAs::Hidden) image->setVisible(false);
    row.slot = image;
  };
  for (const ToolPicture& row : cleaningTools) make(row);
  water.createShower();
  water.createWaterRemover();
  for (const ToolPicture& row : freshenerPictures) make(row);
  foam.clearFoam();
}

void Fase4::functioncreateshower(float) { rinse.showerArrives(); }

void Fase4::functioncreatewaterremover(float) { rinse.waterRemoverArrives(); }

// --- touches ---------------------------------------------------------------------------------
// Each touch goes to the tools whose step has come, in the tools' order. The tests of one handler
// run in a fixed order; a state one of them changes is seen by the later ones.

// Another finger that comes down while a tool is held can still tap germs away; it picks nothing.
void Fase4::xtTouchesBegan(const engine::TouchSet& touches, engine::Ref*) {
  const engine::Touch* touch = finger_.began(touches);
  if (!touch) {
    if (touches.empty()) return;
    touchpoint = touches.front()->location();
    germs.tapgerms();
    return;
  }
  touchpoint = touch->location();
  functionsettingtouch(touchpoint);
  functionfacefollow();
  germs.tapgerms();
  if (germs.germcount == kGermCount + 1) tongueCleaner.onTouchBegan();
  if (tongueCleaner.tonguestate == 2) toothBrush.onTouchBegan();
  if (toothBrush.brushstate == 2) rinse.onTouchBegan();
  if (water.waterremoverstate == 2) freshener.onTouchBegan();
}

void Fase4::xtTouchesMoved(const engine::TouchSet& touches, engine::Ref*) {
  const engine::Touch* touch = finger_.moved(touches);
  if (!touch) return;
  touchpoint = touch->location();
  functionfacefollow();
  tongueCleaner.onTouchMoved();
  toothBrush.onTouchMoved();
  rinse.onTouchMoved();
  freshener.onTouchMoved();
  engine::log("%f", touchpoint.x);
  engine::log("%f", touchpoint.y);
}

void Fase4::xtTouchesEnded(const engine::TouchSet& touches, engine::Ref*) {
  const engine::Touch* touch = finger_.ended(touches);
  if (!touch) return;
  touchpoint = touch->location();
  tongueCleaner.onTouchEnded();
  toothBrush.onTouchEnded();
  rinse.onTouchEnded();
  freshener.onTouchEnded();
  functionfacerest();
}

void Fase4::touchesCancelled(const engine::TouchSet& touches) { xtTouchesEnded(touches, nullptr); }
