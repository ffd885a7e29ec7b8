#include "phases/HelloWorld.h"

#include "kit/VynNavigation.h"
#include "screens/HomeScreen.h"

engine::Scene* HelloWorld::scene() {
  engine::Scene* scene = engine::Scene::create();
  if (HelloWorld* layer = HelloWorld::create()) scene->addChild(layer, 0);
  return scene;
}

HelloWorld* HelloWorld::create() { return engine::createAutoreleased<HelloWorld>(); }

bool HelloWorld::init() {
  if (!XTLayer::init()) return false;
  setKeypadEnabled(true);
  return true;
}

// The back key leads home from every scene but the title screen.
void HelloWorld::keyBackClicked() { VynNavigation::presentView(HomeScreen::scene()); }
