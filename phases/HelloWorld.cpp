#include "phases/HelloWorld.h"

#include "engine/input/Touch.h"
#include "phases/PhaseSceneTable.h"

HelloWorld::HelloWorld() : PhaseScene(phase_frames::helloWorld()) {}

engine::Scene* HelloWorld::scene() {
  engine::Scene* scene = engine::Scene::create();
  if (HelloWorld* layer = HelloWorld::create()) scene->addChild(layer, 0);
  return scene;
}

HelloWorld* HelloWorld::create() { return engine::createAutoreleased<HelloWorld>(); }

bool HelloWorld::init() {
  if (!XTLayer::init()) return false;
  setKeypadEnabled(true);
  functioninterfacebutton();
  setTouchEnabled(true);
  checksound();
  return true;
}

void HelloWorld::xtTouchesBegan(const engine::TouchSet& touches, engine::Ref*) {
  if (touches.empty()) return;
  touchpoint = touches.front()->location();
  functionsettingtouch(touchpoint);
}
