#include "phases/LumafenPhase5.h"

#include "phases/PhaseSceneTable.h"

LumafenPhase5::LumafenPhase5() : PhaseScene(phase_frames::lumafenPhase5()) {}

engine::Scene* LumafenPhase5::scene() {
  engine::Scene* scene = engine::Scene::create();
  if (LumafenPhase5* layer = LumafenPhase5::create()) scene->addChild(layer, 0);
  return scene;
}

LumafenPhase5* LumafenPhase5::create() { return engine::createAutoreleased<LumafenPhase5>(); }

bool LumafenPhase5::init() {
  if (!engine::Layer::init()) return false;
  setKeypadEnabled(true);
  functioninterfacebutton();
  setTouchEnabled(true);
  return true;
}
