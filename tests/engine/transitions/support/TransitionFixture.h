#pragma once

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/transitions/TransitionKind.h"
#include "engine/transitions/TransitionScene.h"
#include "engine/transitions/support/ProbeScene.h"
#include "engine/transitions/support/RecordingRenderer.h"

namespace transition_test {

constexpr float kFrame = 1.0f / 60;
constexpr float kWinW = 320;
constexpr float kWinH = 480;
constexpr Color4B kOutColor{200, 0, 0, 255};
constexpr Color4B kInColor{0, 0, 200, 255};

// Runs a probe scene, then a transition to a second probe scene, on the virtual clock, and
// records what each frame draws.
class TransitionFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Forgets everything and starts again from a fresh outgoing scene, with the random source
  // seeded with `seed`.
  void restart(uint32_t seed);

  // Replaces the running scene with `transition` and runs the first frame (progress 0).
  engine::TransitionScene* begin(engine::TransitionScene* transition);
  engine::TransitionScene* begin(engine::TransitionKind kind, float duration = 1);
  // Runs frames until the effect's progress is `progress` (for the duration given to begin).
  void advanceTo(float progress);
  void tick(int frames);
  // Records one frame of the running scene.
  void drawFrame();

  // Textured draws into the window that show the scene whose marker has `marker` colour.
  std::vector<const RecordedDraw*> picturesOf(Color4B marker) const;
  // The marker drawn straight into the window (the scene drew itself there), if it was.
  const RecordedDraw* directDrawOf(Color4B marker) const;
  // Whether the frame shows that scene in some visible way.
  bool shows(Color4B marker) const;
  // Draws into the window with no texture, other than the markers.
  std::vector<const RecordedDraw*> untexturedOverlays() const;

  RecordingRenderer renderer_;
  std::shared_ptr<SceneEvents> outEvents_;
  std::shared_ptr<SceneEvents> inEvents_;
  ProbeScene* out_ = nullptr;
  ProbeScene* in_ = nullptr;
  int frames_ = 0;
  float duration_ = 1;
};

bool sameColor(Color4B a, Color4B b);

}  // namespace transition_test
