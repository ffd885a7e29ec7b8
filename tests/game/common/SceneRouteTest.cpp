/*
 * Checks the table that maps routes to scene factories: what a lookup returns, what it logs when a
 * route has no scene, and how a new installation treats the old table and bad entries. Each test
 * installs its own small table in place of the game's, and the fixture puts the game's routes back
 * afterwards.
 */
#include "common/SceneRoute.h"

#include <gtest/gtest.h>

#include <string>

#include "app/SceneRoutes.h"
#include "engine/scene/Scene.h"
#include "engine/support/LogCapture.h"
#include "support/GameHarness.h"

namespace {

class SceneRouteTest : public GameHarness {
 protected:
  void TearDown() override {
    // The table outlives the test, so a later test would otherwise find only the entries installed
    // here.
    installGameRoutes();
    GameHarness::TearDown();
  }
};

TEST_F(SceneRouteTest, AnInstalledRouteMakesANewSceneAtEachRequest) {
  installSceneRoutes({{SceneRoute::Fase3, &engine::Scene::create}});
  engine::Scene* first = sceneFor(SceneRoute::Fase3);
  engine::Scene* second = sceneFor(SceneRoute::Fase3);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
}

TEST_F(SceneRouteTest, ARouteWithoutASceneGivesNoneAndLogsItsName) {
  installSceneRoutes({{SceneRoute::Title, &engine::Scene::create}});
  // Capturing starts after the installation, so the one line counted below comes from the lookup.
  engine::testing::LogCapture log;
  EXPECT_EQ(sceneFor(SceneRoute::Studio), nullptr);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("Studio"), std::string::npos) << log.lines()[0];
}

TEST_F(SceneRouteTest, InstallingAgainReplacesTheWholeTable) {
  installSceneRoutes({{SceneRoute::Title, &engine::Scene::create}});
  installSceneRoutes({{SceneRoute::PatientChoice, &engine::Scene::create}});
  engine::testing::LogCapture log;
  EXPECT_EQ(sceneFor(SceneRoute::Title), nullptr);
  EXPECT_NE(sceneFor(SceneRoute::PatientChoice), nullptr);
}

TEST_F(SceneRouteTest, AnEntryForARouteThatDoesNotExistIsLeftOutWithALogLine) {
  // Routes count from 0, so the count itself is the first number past the last route.
  const auto noSuchRoute = static_cast<SceneRoute>(kSceneRouteCount);
  engine::testing::LogCapture log;
  installSceneRoutes({{noSuchRoute, &engine::Scene::create}, {SceneRoute::Fase2, &engine::Scene::create}});
  // Counted before the lookups below, which may log lines of their own.
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_NE(sceneFor(SceneRoute::Fase2), nullptr);
  EXPECT_EQ(sceneFor(noSuchRoute), nullptr);
}

}  // namespace
