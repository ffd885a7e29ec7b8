#include "phases/LumafenPhase5.h"

#include "phases/PhaseSceneTable.h"

LumafenPhase5::LumafenPhase5() : PhaseScene(phase_frames::lumafenPhase5()) {}

engine::Scene* LumafenPhase5::scene() { return engine::Scene::createWithLayer<LumafenPhase5>(); }

LumafenPhase5* LumafenPhase5::create() { return engine::createAutoreleased<LumafenPhase5>(); }

bool LumafenPhase5::init() {
  if (!engine::Layer::init()) return false;
  setKeypadEnabled(true);
  functioninterfacebutton();
  setTouchEnabled(true);
  return true;
}
