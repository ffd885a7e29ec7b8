/*
 * Launches the game with a seeded random source and reads face, sounds, positions and timers from
 * the scene under test. The seed is set after launch() and taken back before the harness shuts
 * down. A test has to call startScene() first, because release(), face() and frameHidden()
 * dereference scene_, which is null until then.
 */
#include "game/phases/FramedFaceFixture.h"

#include <algorithm>
#include <vector>

#include "engine/base/Random.h"
#include "game/phases/PatientProbe.h"
#include "game/phases/RefPoint.h"

void FramedFaceFixture::SetUp() {
  GameHarness::SetUp();
  launch();
  engine::seedRandom(seed_);
}

void FramedFaceFixture::TearDown() {
  engine::unseedRandom();
  GameHarness::TearDown();
}

void FramedFaceFixture::release() {
  frames(1);
  touchUp(scene_->touchpoint);
}

std::string FramedFaceFixture::face() const { return patient_probe::face(*scene_); }
bool FramedFaceFixture::frameHidden() const { return patient_probe::frameHidden(*scene_); }

int FramedFaceFixture::started(const std::string& file) const {
  const std::vector<std::string> files = effectFiles();
  return static_cast<int>(std::count(files.begin(), files.end(), file));
}

bool FramedFaceFixture::randomTimer() const { return scheduled(&FaceScene::randomexpression); }

void FramedFaceFixture::expectAt(const engine::Node* node, engine::Vec2 reference) const {
  const engine::Vec2 expected = pt(reference);
  EXPECT_NEAR(node->position().x, expected.x, 0.01f) << "x for reference " << reference.x;
  EXPECT_NEAR(node->position().y, expected.y, 0.01f) << "y for reference " << reference.y;
}

void FramedFaceFixture::expectADoubleTapToPullTheWeiredFaceForASecond() {
  tap(pt(384, 700));
  frames(6);
  tap(pt(384, 700));
  wait(0.3);
  EXPECT_EQ(face(), "weired");
  // With the 0.3 seconds above this makes 1.3 since the second tap, past the one second the face
  // lasts.
  wait(1.0);
  EXPECT_EQ(face(), "normal");
}
