#include "screens/CharSelectionScreen.h"

engine::Scene* CharSelectionScreen::scene() {
  engine::Scene* scene = engine::Scene::create();
  if (CharSelectionScreen* layer = CharSelectionScreen::create()) scene->addChild(layer, 0);
  return scene;
}

CharSelectionScreen* CharSelectionScreen::create() { return engine::createAutoreleased<CharSelectionScreen>(); }

bool CharSelectionScreen::init() { return engine::Layer::init(); }
