#pragma once

#include <memory>

#include "engine/scene/Scene.h"

namespace transition_test {

// What happened to a probe scene, kept outside it so it can be read after the scene is gone.
struct SceneEvents {
  int enters = 0;
  int enterFinished = 0;
  int exitStarted = 0;
  int exits = 0;
  int cleanups = 0;
  bool destroyed = false;
  bool markerDestroyed = false;
};

// A scene whose only child, a marker, draws one untextured triangle in the marker colour at
// the marker's place (the origin of the scene, 10 points wide).
class ProbeScene : public engine::Scene {
 public:
  static ProbeScene* create(std::shared_ptr<SceneEvents> events, engine::Color4B markerColor);
  ~ProbeScene() override;

  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExitTransitionDidStart() override;
  void onExit() override;
  void cleanup() override;

  engine::Node* marker() const { return marker_; }

 private:
  std::shared_ptr<SceneEvents> events_;
  engine::Node* marker_ = nullptr;
};

}  // namespace transition_test
