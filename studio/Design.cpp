#include "studio/Design.h"

#include "kit/VynNavigation.h"
#include "screens/HomeScreen.h"

engine::Scene* Design::scene() { return engine::Scene::createWithLayer<Design>(); }

Design* Design::create() { return engine::createAutoreleased<Design>(); }

bool Design::init() {
  if (!engine::Layer::init()) return false;
  setKeypadEnabled(true);
  return true;
}

void Design::keyBackClicked() { VynNavigation::presentView(HomeScreen::scene()); }
