#include "phases/Fase3.h"

#include "engine/input/Touch.h"
#include "phases/PhaseSceneTable.h"

Fase3::Fase3() : PhaseScene(phase_frames::fase3()) {}

engine::Scene* Fase3::scene() { return engine::Scene::createWithLayer<Fase3>(); }

Fase3* Fase3::create() { return engine::createAutoreleased<Fase3>(); }

bool Fase3::init() {
  if (!XTLayer::init()) return false;
  setKeypadEnabled(true);
  functioninterfacebutton();
  setTouchEnabled(true);
  checksound();
  return true;
}

void Fase3::xtTouchesBegan(const engine::TouchSet& touches, engine::Ref*) {
  if (touches.empty()) return;
  touchpoint = touches.front()->location();
  functionsettingtouch(touchpoint);
}
