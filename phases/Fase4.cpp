#include "phases/Fase4.h"

#include "engine/input/Touch.h"
#include "phases/PhaseSceneTable.h"

Fase4::Fase4() : PhaseScene(phase_frames::fase4()) {}

engine::Scene* Fase4::scene() { return engine::Scene::createWithLayer<Fase4>(); }

Fase4* Fase4::create() { return engine::createAutoreleased<Fase4>(); }

bool Fase4::init() {
  if (!XTLayer::init()) return false;
  setKeypadEnabled(true);
  functioninterfacebutton();
  setTouchEnabled(true);
  checksound();
  return true;
}

void Fase4::xtTouchesBegan(const engine::TouchSet& touches, engine::Ref*) {
  if (touches.empty()) return;
  touchpoint = touches.front()->location();
  functionsettingtouch(touchpoint);
}
