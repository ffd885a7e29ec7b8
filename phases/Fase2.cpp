#include "phases/Fase2.h"

#include "engine/input/Touch.h"
#include "phases/PhaseSceneTable.h"

Fase2::Fase2() : PhaseScene(phase_frames::fase2()) {}

engine::Scene* Fase2::scene() { return engine::Scene::createWithLayer<Fase2>(); }

Fase2* Fase2::create() { return engine::createAutoreleased<Fase2>(); }

bool Fase2::init() {
  if (!engine::Layer::init()) return false;
  setKeypadEnabled(true);
  functioninterfacebutton();
  setTouchEnabled(true);
  checksound();
  return true;
}

void Fase2::touchesBegan(const engine::TouchSet& touches) {
  if (touches.empty()) return;
  touchpoint = touches.front()->location();
  functionsettingtouch(touchpoint);
}
