#pragma once

#include <cstdint>
#include <string>

#include "common/GameGlobals.h"
#include "engine/base/Geometry.h"
#include "engine/base/Selectors.h"
#include "engine/director/Director.h"
#include "phases/PhaseScene.h"
#include "support/GameHarness.h"

// A framed face scene (a treatment scene on the patient's face) on the real game's director and
// virtual clock, with a seeded random source, and what its tests read from it: the face, the
// frame, the sounds and the scene's timers. Positions are reference units unless a name says
// points.
class FramedFaceFixture : public GameHarness {
 public:  // the tests' case tables call these from their cases
  using GameHarness::effectPlaying;
  using GameHarness::frames;
  using GameHarness::touchDown;
  using GameHarness::touchMove;
  using GameHarness::touchUp;
  using GameHarness::wait;

  void release();  // the finger up where the scene last saw it, a frame after the last touch

  std::string face() const;
  bool frameHidden() const;
  // How many effects of `file` started so far.
  int started(const std::string& file) const;
  // Whether the random-expression timer is armed.
  bool randomTimer() const;
  template <class Scene>
  bool scheduled(void (Scene::*timer)(float)) const {
    return engine::Director::shared().scheduler().isScheduled(engine::timerSelector(timer), scene_);
  }
  void expectAt(const engine::Node* node, engine::Vec2 reference) const;

  // Two taps on the face six frames apart: the weired face shows for a second, then the normal one.
  void expectADoubleTapToPullTheWeiredFaceForASecond();

 protected:
  explicit FramedFaceFixture(std::uint32_t seed) : seed_(seed) {}
  void SetUp() override;
  void TearDown() override;

  // A new `Scene` for `patient` on stage, one frame in (null if the stage holds another layer).
  template <class Scene>
  Scene* startScene(int patient) {
    char_selected = patient;
    engine::Director::shared().replaceScene(Scene::scene());
    frames(1);
    Scene* scene = layerAs<Scene>();
    scene_ = scene;
    return scene;
  }

 private:
  std::uint32_t seed_;
  PhaseScene<FaceScene>* scene_ = nullptr;
};

// The two patients the scenes are played with, and the names of their cases.
inline constexpr int kPatients[] = {3, 4};
struct PatientName {
  std::string operator()(const ::testing::TestParamInfo<int>& row) const { return row.param == 3 ? "Boy" : "Girl"; }
};
