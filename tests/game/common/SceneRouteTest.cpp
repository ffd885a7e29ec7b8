#include "common/SceneRoute.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SceneRoutes.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "support/GameHarness.h"

namespace {

class SceneRouteTest : public GameHarness {
 protected:
  void TearDown() override {
    engine::setLogSink({});
    installGameRoutes();
    GameHarness::TearDown();
  }

  // What was logged while `action` ran.
  template <class Action>
  std::vector<std::string> logged(Action action) {
    std::vector<std::string> lines;
    engine::setLogSink([&](const std::string& line) { lines.push_back(line); });
    action();
    engine::setLogSink({});
    return lines;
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
  engine::Scene* scene = nullptr;
  const std::vector<std::string> lines = logged([&] { scene = sceneFor(SceneRoute::Studio); });
  EXPECT_EQ(scene, nullptr);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Studio"), std::string::npos) << lines[0];
}

TEST_F(SceneRouteTest, InstallingAgainReplacesTheWholeTable) {
  installSceneRoutes({{SceneRoute::Title, &engine::Scene::create}});
  installSceneRoutes({{SceneRoute::PatientChoice, &engine::Scene::create}});
  logged([] { EXPECT_EQ(sceneFor(SceneRoute::Title), nullptr); });
  EXPECT_NE(sceneFor(SceneRoute::PatientChoice), nullptr);
}

TEST_F(SceneRouteTest, AnEntryForARouteThatDoesNotExistIsLeftOutWithALogLine) {
  const auto noSuchRoute = static_cast<SceneRoute>(kSceneRouteCount);
  const std::vector<std::string> lines = logged([&] {
    installSceneRoutes({{noSuchRoute, &engine::Scene::create}, {SceneRoute::Fase2, &engine::Scene::create}});
  });
  EXPECT_EQ(lines.size(), 1u);
  EXPECT_NE(sceneFor(SceneRoute::Fase2), nullptr);
  logged([&] { EXPECT_EQ(sceneFor(noSuchRoute), nullptr); });
}

}  // namespace
