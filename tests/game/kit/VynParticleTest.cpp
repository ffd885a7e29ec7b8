/*
 * Checks how a particle effect is loaded from a file, placed and attached to a layer, and what
 * remains when the file or the parent is missing. The fixture points the shared file lookup at an
 * asset folder and runs a scene with one layer, and the tests advance it by ticking the director.
 * The director, the texture cache and the asset root are process-wide, so TearDown puts them back
 * for the tests that follow.
 */
#include "kit/VynParticle.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/base/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/support/LogCapture.h"

namespace {

// A layer on a running scene, with the generated assets as the asset root.
class VynParticleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* assets = std::getenv("PELLIWIG_ASSETS");
    // Must be read before the root is replaced on the next line, or TearDown would restore the
    // test folder instead of the earlier one.
    previousRoot_ = engine::FileUtils::shared().assetRoot();
    engine::FileUtils::shared().setAssetRoot(assets ? assets : "assets");
    engine::Director::shared().reset();
    engine::Scene* scene = engine::Scene::create();
    layer = engine::Layer::create();
    scene->addChild(layer);
    engine::Director::shared().runWithScene(scene);
  }
  void TearDown() override {
    engine::Director::shared().reset();
    engine::TextureCache::shared().removeAllTextures();
    engine::FileUtils::shared().setAssetRoot(previousRoot_);
  }
  static void frames(int count) {
    // Ticks a fixed 1/60 s instead of reading a clock, so 30 frames are exactly half a second of
    // effect time on any machine.
    for (int i = 0; i < count; ++i) engine::Director::shared().tick(1.0f / 60);
  }
  static bool packHas(const char* name) { return engine::FileUtils::shared().isFileExist(name); }

  engine::Layer* layer = nullptr;

 private:
  std::string previousRoot_;
};

TEST_F(VynParticleTest, ParticleAddLoadsPlacesAndAttaches) {
  // The effect file is generated, not guaranteed to exist, so a checkout without it skips this
  // test and does not fail it.
  if (!packHas("Parttical_complete.plist")) GTEST_SKIP() << "no generated asset pack";
  engine::Node* earlier = engine::Node::create();
  engine::Node* above = engine::Node::create();
  layer->addChild(earlier, 0);
  layer->addChild(above, 5);
  engine::testing::LogCapture log;
  engine::ParticleSystem* system = VynParticle::particleAdd(layer, "Parttical_complete.plist", 10, 20);
  ASSERT_NE(system, nullptr);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(system->plistFile(), "Parttical_complete.plist");
  EXPECT_EQ(system->position(), engine::Vec2(10, 20));
  EXPECT_EQ(system->parent(), layer);
  EXPECT_EQ(system->zOrder(), 0);
  EXPECT_EQ(system->tag(), engine::Node::kInvalidTag);
  EXPECT_EQ(system->scaleX(), 1);
  // Added at z 0: after the earlier z-0 child, before the z-5 one.
  ASSERT_EQ(layer->childrenCount(), 3u);
  EXPECT_EQ(layer->children()[0], earlier);
  EXPECT_EQ(layer->children()[1], system);
  EXPECT_EQ(layer->children()[2], above);
  // The creator's reference belongs to the autorelease pool, which the next frame drains.
  const unsigned references = system->retainCount();
  // Six ticks drain the pool and give the emitter 0.1 s to produce particles. The count falls by
  // exactly one, so the layer's reference keeps the system alive.
  frames(6);
  EXPECT_EQ(system->retainCount(), references - 1);
  EXPECT_GT(system->particleCount(), 0u);
}

TEST_F(VynParticleTest, ParticleAddWithAMissingFileGivesAnEmptyAttachedSystem) {
  engine::testing::LogCapture log;
  engine::ParticleSystem* system = VynParticle::particleAdd(layer, "no_such_effect.plist", -1000, -1000);
  ASSERT_NE(system, nullptr);
  // A missing file costs one log line that names it, and the caller still gets a usable system.
  // The count is checked again after 30 frames to show that updating does not log it again.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("no_such_effect.plist"), std::string::npos);
  EXPECT_EQ(system->parent(), layer);
  EXPECT_EQ(system->position(), engine::Vec2(-1000, -1000));
  system->setPosition(5, 5);
  frames(30);
  EXPECT_EQ(system->particleCount(), 0u);
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(VynParticleTest, ParticleAddWithoutAParentAttachesNowhere) {
  engine::testing::LogCapture log;
  engine::ParticleSystem* system = VynParticle::particleAdd(nullptr, "no_such_effect.plist", 1, 2);
  ASSERT_NE(system, nullptr);
  // With no parent, only the autorelease pool holds this system, so the test reads it before any
  // frame is ticked.
  EXPECT_EQ(system->parent(), nullptr);
  EXPECT_EQ(system->position(), engine::Vec2(1, 2));
  engine::ParticleSystem* unnamed = VynParticle::particleAdd(layer, nullptr, 0, 0);
  ASSERT_NE(unnamed, nullptr);
  EXPECT_EQ(unnamed->parent(), layer);
}

TEST_F(VynParticleTest, ParticleChangeOnlyLogs) {
  const size_t children = layer->childrenCount();
  engine::testing::LogCapture log;
  VynParticle::particleChange("waterparticals.plist");
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0], "VynParticle: particle change not implemented.");
  EXPECT_EQ(layer->childrenCount(), children);
  // Expects an empty cache although SetUp does not clear it, so it relies on each earlier test's
  // TearDown having removed its textures.
  EXPECT_EQ(engine::TextureCache::shared().count(), 0u);
}

}  // namespace
