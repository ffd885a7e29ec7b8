#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Scene.h"
#include "phases/PhaseScene.h"

// Scene layers that carry nothing but the frame of the given settings, built the way the
// treatment scenes build theirs, with the gear as their only touch test: one on the plain layer,
// one on the gesture layer.
namespace frame_probe {

template <class Probe>
Probe* create(const PhaseSceneSettings& settings) {
  auto* probe = new Probe(settings);
  if (!probe->init()) {
    delete probe;
    return nullptr;
  }
  probe->autorelease();
  return probe;
}

template <class Scene>
bool buildFrame(Scene* scene) {
  scene->setKeypadEnabled(true);
  scene->functioninterfacebutton();
  scene->setTouchEnabled(true);
  scene->checksound();
  return true;
}

}  // namespace frame_probe

class LayerFrameProbe : public PhaseScene<engine::Layer> {
 public:
  using PhaseScene::PhaseScene;
  bool init() override { return engine::Layer::init() && frame_probe::buildFrame(this); }
  void touchesBegan(const engine::TouchSet& touches) override {
    if (!touches.empty()) functionsettingtouch(touches.front()->location());
  }
};

class XTFrameProbe : public PhaseScene<XTLayer> {
 public:
  using PhaseScene::PhaseScene;
  bool init() override { return XTLayer::init() && frame_probe::buildFrame(this); }
  void xtTouchesBegan(const engine::TouchSet& touches, engine::Ref*) override {
    if (!touches.empty()) functionsettingtouch(touches.front()->location());
  }
};
