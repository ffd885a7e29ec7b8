#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "common/Layout.h"
#include "engine/base/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/transitions/TransitionKind.h"
#include "engine/transitions/TransitionScene.h"
#include "phases/PhaseScale.h"
#include "phases/PhaseSceneSettings.h"
#include "phases/PhaseSceneTable.h"
#include "support/GameHarness.h"
#include "game/phases/FrameProbe.h"

// One treatment scene's frame: its row of the frame table and the layer kind its scene derives from.
struct FrameCase {
  const char* name;
  const PhaseSceneSettings& (*settings)();
  bool gestureLayer;
};

inline void PrintTo(const FrameCase& c, std::ostream* out) { *out << c.name; }

// The game launched on the virtual clock, with a fresh writable directory, and helpers to put a
// frame on stage, press its buttons with real touches and read the scene change they start.
class PhaseFrameFixture : public GameHarness {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Puts a probe carrying the frame of `frame` on stage and hands it to `body` as its own type
  // (so one generic lambda serves scenes on either layer kind).
  template <class Body>
  void withFrame(const FrameCase& frame, Body body) {
    if (frame.gestureLayer) {
      onStage(frame_probe::create<XTFrameProbe>(frame.settings()), body);
    } else {
      onStage(frame_probe::create<LayerFrameProbe>(frame.settings()), body);
    }
  }
  // Replaces the running scene at once with a scene holding `layer`, and lets it enter.
  void putOnStage(engine::Node* layer);

  // Where the middle of a node's picture lies in window points.
  static engine::Vec2 centreOf(const engine::Node* node);
  // A press released on the middle of a node (one frame between down and up).
  void press(const engine::Node* node) { tap(centreOf(node)); }
  // A touch down and up on a node within one frame.
  void touchOn(const engine::Node* node);

  // The transition on stage one frame after a scene change was asked for (null if none).
  engine::TransitionScene* transitionOnStage();
  void expectSceneChange(int kind, float duration, const std::string& target);

  static void expectAt(const engine::Node* node, engine::Vec2 ref, float tolerance = 0.05f);
  static void expectScale(const engine::Node* node, const PhaseScale& scale, float tolerance = 1e-4f);
  // Runs frames until an action run just before has been going for `seconds`.
  void actionTime(double seconds) { frames(static_cast<int>(seconds * 60 + 0.5) + 1); }

  std::string writableDir_;
  std::string previousWritable_;

 private:
  template <class Probe, class Body>
  void onStage(Probe* probe, Body body) {
    ASSERT_NE(probe, nullptr);
    putOnStage(probe);
    body(probe);
  }
};

// The frame of each treatment scene.
inline const FrameCase kHelloWorldFrame{"HelloWorld", &phase_frames::helloWorld, true};
inline const FrameCase kFase2Frame{"Fase2", &phase_frames::fase2, false};
inline const FrameCase kFase3Frame{"Fase3", &phase_frames::fase3, true};
inline const FrameCase kLumafenPhase5Frame{"LumafenPhase5", &phase_frames::lumafenPhase5, false};
inline const FrameCase kFase4Frame{"Fase4", &phase_frames::fase4, true};

// Names parameterised tests after the scene of their case.
struct CaseName {
  template <class Param>
  std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
    return info.param.frame.name;
  }
};
